#pragma once

#include "vehicles/car/car_settings.h"

namespace rb {

class AudioSource;
class Wheel;

// One corner of a car: the physical wheel, the model that follows it and the skid effect beneath it.
struct WheelComponent {
  // What the driver is doing, as far as a skid cares.
  struct Driving {
    float speed;  // km/h
    float accel;
    bool brake;
  };

  // Makes the physical wheel where the model stands.
  void Mount(Object& car, Object& model, const WheelSetting& wheelSetting, const CarSetting& setting);
  void PoseModel(bool locked, bool showsSteering);
  void UpdateSkid(const Driving& driving, const Prefab& effect, const std::vector<HitGround>& surfaces);
  void StopSkid();
  bool front() const { return maxSteer != 0; }

  Ref<Object> wheel;
  Ref<Wheel> collider;
  Vec3 startPos{0};
  float rotation = 0;   // the model's spin, degrees
  float rotation2 = 0;  // the model's steering, degrees
  float maxSteer = 0;   // degrees
  bool drive = false;
  Ref<Particles> skid;  // made at the first touch of the ground
  Ref<AudioSource> skidSound;
};

}  // namespace rb
