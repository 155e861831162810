#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/data/assets.h"
#include "platform/math/color.h"
#include "platform/scene/scenes.h"

// The records that a VehicleControl is set up with.
namespace rb {

class AudioClip;
class Particles;

// The wheels' models.
struct ConnectWheel {
  static void Describe(Schema<ConnectWheel>& type);

  bool frontWheelDrive = true;
  Ref<Object> frontRight, frontLeft;
  bool backWheelDrive = true;
  Ref<Object> backRight, backLeft;
};

struct WheelSetting {
  static void Describe(Schema<WheelSetting>& type);

  float Radius = 0.4f;    // units
  float Weight = 1000;    // kilograms
  float Distance = 0.2f;  // suspension travel, units
  LayerMask ground = LayerMask::All();
  bool showsSteering = true;  // a tank's rollers do not
};

struct CarWheels {
  static void Describe(Schema<CarWheels>& type);

  ConnectWheel wheels;
  WheelSetting setting;
};

struct CarLights {
  static void Describe(Schema<CarLights>& type);

  std::vector<Ref<Object>> BrakeLights, ReverseLights;
};

struct CarParticles {
  static void Describe(Schema<CarParticles>& type);

  Prefab brakeParticlePerfab;  // the skid effect, with Particles and an AudioSource; may be empty
  // The nitro's flames. All but the first are on the hood.
  std::vector<Ref<Particles>> shiftParticles;
};

// What a tyre throws up from one kind of floor.
struct HitGround {
  static void Describe(Schema<HitGround>& type);

  std::string tag = "street";
  bool grounded = false;  // loose: it flies even without a skid
  Asset<AudioClip> brakeSound;
  Color brakeColor;
};

struct CarSetting {
  static void Describe(Schema<CarSetting>& type);

  Ref<Object> carSteer;  // the steering wheel; may be empty
  std::vector<HitGround> hitGround;
  std::vector<Ref<Object>> cameraSwitchView;
  float springs = 25000;    // newtons a unit
  float dampers = 1500;     // newtons for each unit a second
  float carPower = 120;     // newton metres
  float shiftPower = 150;   // with nitro
  float brakePower = 8000;  // newton metres
  Vec3 shiftCentre{0, -0.8f, 0};
  float maxSteerAngle = 30;  // degrees
  float shiftDownRPM = 1500;
  float shiftUpRPM = 2500;
  float idleRPM = 500;
  float stiffness = 2;  // of the tyres' friction
  bool automaticGear = true;
  std::array<float, 6> gears{-10, 9, 6, 4.5f, 3, 2.5f};  // reverse first
  float LimitBackwardSpeed = 60;                         // km/h
  float LimitForwardSpeed = 220;
};

}  // namespace rb
