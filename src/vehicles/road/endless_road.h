#pragma once

#include <array>
#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/calls.h"
#include "platform/scene/component.h"
#include "vehicles/car_table.h"

// The desert's road runs along x, and the car drives towards -x: ahead is less, behind is more.
namespace rb {

struct Material;

namespace road {

// Where along the road the car is; 0 without one.
float PlayerX();
// Divides by the car's km/h; infinite while it stands.
float AtSpeed(float wait);
inline bool SameSpot(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }

}  // namespace road

// Keeps the car that was chosen in the menu and removes the rest.
class AddCar : public Component {
 public:
  static void Describe(Schema<AddCar>& type);

 private:
  void OnStart() override;

  std::array<Ref<Object>, cars::kCount> bikeObj;
};

// Carries the road's surface and barriers along with the car.
class moveroad : public Component {
 public:
  static void Describe(Schema<moveroad>& type);
  static inline Ref<moveroad> Instance;

  bool userCrash = false;  // the road stays put

 private:
  void OnCreate() override;
  void OnLateFrame() override;
};

// Slides the road's textures back by as much as the road is carried on, so that the ground seems to stand still.
class ScrollTexture : public Component {
 public:
  static void Describe(Schema<ScrollTexture>& type);
  static inline Ref<ScrollTexture> Instance;
  // The car was moved along the road by `dx` without driving.
  void Shift(float dx) { lastX += dx; }
  static inline float bikeSpeedScroll = 0;  // the car's speed, km/h
  static inline bool stopScrollCrash = false;

 private:
  void OnCreate() override;
  void OnLateFrame() override;

  std::vector<Asset<Material>> materials;
  float offsetX = 0;  // repeats
  float lastX = 0;
};

// Something that the car passes again and again: once left behind, it jumps ahead by its period.
class Leapfrog : public Component {
 public:
  static void Describe(Schema<Leapfrog>& type);

 private:
  void OnFrame() override;

  float period = 600;  // units
  float behind = 30;   // how far behind the car it may fall, units
};

// Moves what stands by the road to where it would be with the car at x = 0, for a drive too long for floats.
class instantFinder : public Component {
 public:
  static void Describe(Schema<instantFinder>& type);
  static inline Ref<instantFinder> Instance;

  void StartFind();
  void StartFind_Buildings_Alpha();
  void StartFind_Cars();

 private:
  void OnCreate() override { Instance = this; }
};

// Brings the car back to x = 0 whenever it has driven `distance` from there, so that floats stay fine however long the
// drive: `shift` moves what stands by the road, then the car, its camera, the road and the far land go back with it.
class FloatingOrigin : public Component {
 public:
  static void Describe(Schema<FloatingOrigin>& type);

 private:
  void OnLateFrame() override;

  float distance = 4000;  // units
  Calls shift;
};

}  // namespace rb
