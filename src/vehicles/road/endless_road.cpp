/*
 * Makes a short road seem endless. The road is carried along with the car while its textures slide
 * the other way, and far scenery leaps ahead once it is passed. ScrollTexture also publishes the
 * car's speed, which sets the waits of the spawners. When the car gets too far from x = 0,
 * FloatingOrigin moves the car and all that goes with it back by one common distance, so nothing
 * shifts in relation to the car.
 */
#include "vehicles/road/endless_road.h"

#include "platform/render/material.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/driving.h"
#include "vehicles/road/move_object.h"
#include "vehicles/road/roadside_piece.h"

namespace rb {
namespace {

constexpr float kRoadLag = 10;  // units that its pivot trails the car by
// 0.025 repeats a second for each km/h, so a texture must cover 14.815 units.
constexpr float kRepeatsPerUnit = 0.025f * VehicleControl::kKmhPerUnit;

// The camera follows the car as it is drawn; a road that followed its steps would judder.
float DrawnPlayerX() {
  return VehicleControl::Instance ? VehicleControl::Instance->object().DrawnPose().position.x : 0;
}

}  // namespace

float road::PlayerX() { return VehicleControl::Instance ? VehicleControl::Instance->playerPosXstatic : 0; }

float road::AtSpeed(float wait) {
  return ScrollTexture::bikeSpeedScroll > 0 ? wait / ScrollTexture::bikeSpeedScroll : kInfinity;
}

void AddCar::Describe(Schema<AddCar>& type) { type.Field("bikeObj", &AddCar::bikeObj); }

void AddCar::OnStart() {
  const int chosen = cars::Selected();
  // On foot, the cars are left as they are, neither shown nor destroyed.
  if (chosen == cars::kOnFoot) return;
  for (int i = 0; i < cars::kCount; ++i) i == chosen ? bikeObj[i]->Show() : Destroy(bikeObj[i]);
}

void moveroad::Describe(Schema<moveroad>& type) { type.Field("userCrash", &moveroad::userCrash); }

void moveroad::OnCreate() {
  Instance = this;
  VehicleControl::crashCleared.Add(this, [this] { userCrash = false; });
}

void moveroad::OnLateFrame() {
  // Set from the car's place and not added up, so no error gathers and the road catches up at once
  // after a crash.
  if (!userCrash) object().SetPosition({DrawnPlayerX() + kRoadLag, position().y, position().z});
}

void ScrollTexture::Describe(Schema<ScrollTexture>& type) {
  type.Field("materials", &ScrollTexture::materials)
      .Shown("offsetX", &ScrollTexture::offsetX)
      .Static("bikeSpeedScroll", bikeSpeedScroll)
      .Static("stopScrollCrash", stopScrollCrash);
}

void ScrollTexture::OnCreate() {
  Instance = this;
  // A static outlives the component, so the speed of the last drive would otherwise set the first
  // waits of this one.
  bikeSpeedScroll = 0;
  VehicleControl::crashCleared.Add(this, [] { stopScrollCrash = false; });
}

// By the distance covered and not by the speedometer, which also counts reversing and sliding as going ahead.
void ScrollTexture::OnLateFrame() {
  if (VehicleControl::Instance) bikeSpeedScroll = VehicleControl::Instance->speed;
  const float x = DrawnPlayerX();
  // Old place less new: driving ahead from -100 to -104 gives 4 units, or 0.27 of a repeat.
  const float scrollSpeed = (std::exchange(lastX, x) - x) * kRepeatsPerUnit;
  // Stays from 0 up to 1 in reverse too: -0.1 becomes 0.9.
  offsetX = glm::fract(offsetX + scrollSpeed);
  // The offset is kept up during a crash, so it fits the road again when both resume.
  if (stopScrollCrash) return;
  for (const Asset<Material>& material : materials) material->textureOffset.x = offsetX;
}

void Leapfrog::Describe(Schema<Leapfrog>& type) {
  type.Field("period", &Leapfrog::period).Field("behind", &Leapfrog::behind);
}

void Leapfrog::OnFrame() {
  // Rounding down works both ways. With the car at 0, a piece at 100 gives -70 / 600, so -1, and
  // lands at -500; when reversing, a piece at -600 gives 1.05, so 1, and comes back to 0.
  const float jumps = std::floor((road::PlayerX() + behind - position().x) / period);
  if (jumps != 0) object().Move(kRight * (jumps * period));
}

void instantFinder::Describe(Schema<instantFinder>& type) {
  type.Operation("StartFind", &instantFinder::StartFind)
      .Operation("StartFind_Buildings_Alpha", &instantFinder::StartFind_Buildings_Alpha)
      .Operation("StartFind_Cars", &instantFinder::StartFind_Cars);
}

void instantFinder::StartFind() {
  for (const auto& piece : FindAll<destroyBuildings>()) piece->ResetPos_FloatingPrecision();
}

void instantFinder::StartFind_Buildings_Alpha() {
  for (const auto& piece : FindAll<destroyBuildingsAlpha>()) piece->ResetPos_FloatingPrecision();
}

void instantFinder::StartFind_Cars() {
  // Searches afresh, so traffic spawned since the last shift is moved too.
  for (const auto& traffic : FindAll<MoveObject>()) traffic->ResetPos_FloatingPrecision_Cars();
}

void FloatingOrigin::Describe(Schema<FloatingOrigin>& type) {
  type.Field("distance", &FloatingOrigin::distance).Field("shift", &FloatingOrigin::shift);
}

void FloatingOrigin::OnLateFrame() {
  const Ref<VehicleControl> car = VehicleControl::Instance;
  if (!car || std::abs(car->playerPosXstatic) < distance) return;
  // What stands by the road goes to where it lies from the car; the car must not have moved in between.
  shift.Fire();
  // Must be taken before playerPosXstatic is rewritten. A car at -4003 gives 4003 for everything
  // below.
  const Vec3 dx = kRight * -car->playerPosXstatic;
  car->object().Move(dx);
  car->playerPosXstatic = car->position().x;
  if (VehicleCamera::Instance) VehicleCamera::Instance->object().Move(dx);
  if (moveroad::Instance) moveroad::Instance->object().Move(dx);
  // Otherwise the next frame would take the shift for thousands of units of reversing and the
  // textures would leap.
  if (ScrollTexture::Instance) ScrollTexture::Instance->Shift(dx.x);
  for (const auto& far : FindAll<Leapfrog>()) far->object().Move(dx);
  for (const auto& effect : FindAll<Particles>()) effect->Shift(dx);
}

}  // namespace rb
