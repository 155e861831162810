#pragma once

#include <array>
#include <vector>

#include "platform/scene/event.h"
#include "vehicles/car/car_settings.h"
#include "vehicles/car/car_sounds.h"
#include "vehicles/car/wheel_component.h"

namespace rb {

class Body;
class BoxCollider;

// Drives one car: pedals and steering in; gears, nitro, and the torque and grip of four wheels out.
// `Instance` is the controller created last, which need not be the one being driven.
class VehicleControl : public Component {
 public:
  static void Describe(Schema<VehicleControl>& type);
  static inline Ref<VehicleControl> Instance;
  static constexpr float kKmhPerUnit = 2.7f;

  // Lets go of the pedals, the wheel and the nitro; in the city, of every car's.
  void StopPointEventsWhenCrash();
  // The same, for this car alone.
  void StopPointEventsWhenCrash_Fix();
  void AccelZero();
  void StopAfterCrash();
  void UnStopAfterWatchVideo();
  void CheckIfCrashed_No();
  // Back on the line and heading that it started with, at rest.
  void ReturnToLane();
  void MuteVehicleSound() { carSounds.SetMuted(true); }
  void UnMuteVehicleSound() { carSounds.SetMuted(false); }
  void CarLights_On();
  void ShiftUp();
  void ShiftDown();
  void Pause();
  void Resume();
  // Sets a car that lies on its roof or side back on its wheels.
  void RestCar();

  // What the driver does.
  float accelFwd = 0;     // 0..1
  float accelBack = 0;    // -1..0
  float steerAmount = 0;  // -1..1
  bool brake = false;     // the handbrake
  bool shift = false;     // the nitro button

  float speed = 0;      // km/h
  int currentGear = 0;  // 0 is reverse
  float motorRPM = 0;
  float powerShift = 100;      // the nitro's charge, 0..100
  bool grounded = true;        // by the back left wheel
  int zombieSpeedToKill = 5;   // km/h
  float playerPosXstatic = 0;  // where along x the endless road starts
  bool crash = false;          // while set, the desert's scenery is not cleared away
  CarSetting carSetting;
  Ref<Object> car_lights, car_lights_back;

  // CheckIfCrashed_No has put the car back, and the desert's road may run again.
  static inline Event<> crashCleared;

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void ReadControls();
  void ChooseGear();
  void AnnounceNitro();
  // True when the brake is on.
  bool ApplyBrake(WheelComponent& corner);
  void BurnNitro();
  void ApplyMotor(WheelComponent& corner) const;
  void ApplySteering(WheelComponent& corner) const;
  void CheckRoof();
  // False when walls leave it no room beside what it lies on, where a hop would only drop it back.
  bool SetDownBeside();
  void RubWhenTipped();
  void LeapAside(Object& person) const;
  Sequence RestCar_Count();

  bool activeControl = true;
  bool particle_hood_off = false;  // only the first nitro flame burns
  float myPositionBikeX = 0;
  CarWheels carWheels;
  CarLights carLights;
  CarSounds carSounds;
  CarParticles carParticles;

  Ref<Body> myRigidbody;
  Ref<BoxCollider> hull;
  float hullFriction = 0;  // upright, so that it glances off walls
  bool tipped = false;
  bool wheelDown = true;                 // any of the four on the ground
  float strandedFor = 0;                 // seconds at rest, upright, since a wheel was last down
  std::vector<Ref<Object>> bystanders;   // townsfolk within the bumper since before it moved
  std::array<WheelComponent, 4> wheels;  // front right, front left, back right, back left
  Vec3 myPositionBike{0};                // at creation
  Quat myRotationBike = kNoRotation;
  Vec3 steerCurAngle{0};
  float LimitForwardSpeed_onStart = 0;

  float steer = 0;  // -1..1, following steerAmount
  float accel = 0;  // -1..1; below 0 it brakes
  float lastSpeed = -10;
  float slip = 0;  // divides the tyres' grip
  float wantedRPM = 0;
  float curTorque = 100;
  float shiftDelay = 0;  // the earliest time for the next change of gear
  bool NeutralGear = true;
  bool Backward = false;    // has stopped since going into reverse, so the back pedal drives
  bool shifmotor = false;   // the nitro is armed
  bool NOSenabled = false;  // the nitro was last announced as unavailable
  bool carOnTheRoof = false;
  bool stopMassRest = false;  // RestCar_Count is waiting
  bool stopCheckCrash = false;
  bool paused = false;
  bool frozenByPause = false;  // the pause, not a ride, made the body kinematic
};

}  // namespace rb
