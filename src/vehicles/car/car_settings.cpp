/*
 * Registers by name the fields of the records that set up a car: wheels, lights, particles, floor
 * effects and driving figures. Each Describe covers one record, and CarWheels and CarSetting
 * contain others that bring their own. Fields given as Optional may stay empty, and the values in
 * the header stand as defaults.
 */
#include "vehicles/car/car_settings.h"

#include "platform/audio/audio_clip.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"

namespace rb {

// Drive is chosen for each axle, not each wheel; both flags are on by default, which gives
// four-wheel drive.
void ConnectWheel::Describe(Schema<ConnectWheel>& type) {
  type.Field("frontWheelDrive", &ConnectWheel::frontWheelDrive)
      .Field("frontRight", &ConnectWheel::frontRight)
      .Field("frontLeft", &ConnectWheel::frontLeft)
      .Field("backWheelDrive", &ConnectWheel::backWheelDrive)
      .Field("backRight", &ConnectWheel::backRight)
      .Field("backLeft", &ConnectWheel::backLeft);
}

// One record serves for all the wheels of a CarWheels, so radius, weight and travel are not set
// wheel by wheel.
void WheelSetting::Describe(Schema<WheelSetting>& type) {
  type.Field("Radius", &WheelSetting::Radius)
      .Field("Weight", &WheelSetting::Weight)
      .Field("Distance", &WheelSetting::Distance)
      .Field("ground", &WheelSetting::ground)
      .Field("showsSteering", &WheelSetting::showsSteering);
}

void CarWheels::Describe(Schema<CarWheels>& type) {
  type.Field("wheels", &CarWheels::wheels).Field("setting", &CarWheels::setting);
}

void CarLights::Describe(Schema<CarLights>& type) {
  type.Field("BrakeLights", &CarLights::BrakeLights).Field("ReverseLights", &CarLights::ReverseLights);
}

void CarParticles::Describe(Schema<CarParticles>& type) {
  type.Optional("brakeParticlePerfab", &CarParticles::brakeParticlePerfab)
      .Field("shiftParticles", &CarParticles::shiftParticles);
}

// CarSetting holds a list of these, one for each kind of floor, told apart by tag.
void HitGround::Describe(Schema<HitGround>& type) {
  type.Field("tag", &HitGround::tag)
      .Field("grounded", &HitGround::grounded)
      .Field("brakeSound", &HitGround::brakeSound)
      .Field("brakeColor", &HitGround::brakeColor);
}

// Index 0 of gears is reverse, which the HUD shows as R, and the other five are forward gears. The
// array's size is fixed, so a car with another number of gears needs a change of type. Both speed
// limits are in km/h, like the speed that the HUD reads.
void CarSetting::Describe(Schema<CarSetting>& type) {
  type.Optional("carSteer", &CarSetting::carSteer)
      .Field("hitGround", &CarSetting::hitGround)
      .Field("cameraSwitchView", &CarSetting::cameraSwitchView)
      .Field("springs", &CarSetting::springs)
      .Field("dampers", &CarSetting::dampers)
      .Field("carPower", &CarSetting::carPower)
      .Field("shiftPower", &CarSetting::shiftPower)
      .Field("brakePower", &CarSetting::brakePower)
      .Field("shiftCentre", &CarSetting::shiftCentre)
      .Field("maxSteerAngle", &CarSetting::maxSteerAngle)
      .Field("shiftDownRPM", &CarSetting::shiftDownRPM)
      .Field("shiftUpRPM", &CarSetting::shiftUpRPM)
      .Field("idleRPM", &CarSetting::idleRPM)
      .Field("stiffness", &CarSetting::stiffness)
      .Field("automaticGear", &CarSetting::automaticGear)
      .Field("gears", &CarSetting::gears)
      .Field("LimitBackwardSpeed", &CarSetting::LimitBackwardSpeed)
      .Field("LimitForwardSpeed", &CarSetting::LimitForwardSpeed);
}

}  // namespace rb
