/*
 * Removes scenery by its distance from the car, fades some of it in, and clears away what overlaps
 * obstacles, bridges or trams. Each piece measures its distance along x every frame, and a shift
 * of the road's origin turns that distance into its new x. The contact classes work apart from
 * this and act on whatever touches them, chosen by tag.
 */
#include "vehicles/road/roadside_piece.h"

#include "core/tags.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/driving.h"
#include "vehicles/road/endless_road.h"

namespace rb {
namespace {

constexpr float kMostBehind = 20;
constexpr float kOpeningEnd = -295;  // x
constexpr float kFadeSeconds = 1;

// How far an obstacle moves what stands at a given z. The small park is moved differently.
struct Shove {
  float from, by, parkBy;
};
// The z must match exactly: a building at 19 moves by 20 to 39 and the small park by -10 to 9,
// while one at 19.5 has no entry and is removed.
constexpr Shove kShoves[] = {{19, 20, -10},  {-19, -20, -20}, {25, 20, 20},
                             {-25, -20, 30}, {29, 10, 10},    {-35, -10, -10}};

}  // namespace

void RoadsidePiece::OnStart() {
  // In the city only this component goes and the piece itself stays. A derived OnStart still runs
  // on after this return, so it has to ask about the city itself.
  if (cars::InCity()) return DestroyComponent(this);
  startPos = position();
}

void RoadsidePiece::OnFrame() {
  behindPlayer = position().x - road::PlayerX();
  // After a crash nothing more is removed, though the distance is still kept up to date.
  if (VehicleControl::Instance && VehicleControl::Instance->crash) return;
  if (!cars::InCity() && (behindPlayer > kMostBehind || behindPlayer < -mostAhead)) Destroy(object());
}

// Measured afresh: the car may have moved since this piece's last frame.
void RoadsidePiece::ResetPos_FloatingPrecision() {
  behindPlayer = position().x - road::PlayerX();
  // Only x is measured anew; y and z go back to their values at the start.
  object().SetPosition({behindPlayer, startPos.y, startPos.z});
}

void destroyBuildingsAlpha::Describe(Schema<destroyBuildingsAlpha>& type) {
  type.Field("renderBuilding", &destroyBuildingsAlpha::renderBuilding);
}

void destroyBuildingsAlpha::OnStart() {
  RoadsidePiece::OnStart();
  // A piece starting at x -300 begins invisible and takes one second to appear; one at -290 keeps
  // its tint.
  if (!cars::InCity() && position().x < kOpeningEnd) renderBuilding->tint.a = 0;
}

void destroyBuildingsAlpha::OnFrame() {
  RoadsidePiece::OnFrame();
  renderBuilding->tint.a = MoveTowards(renderBuilding->tint.a, 1, Time::delta() / kFadeSeconds);
}

void obstacle_deleter::OnStep() {
  // A sleeping body can miss contacts, so it is woken at every step.
  if (const Ref<Body> body = Get<Body>()) body->WakeUp();
}

void obstacle_deleter::OnContactEnter(const Contact& contact) {
  Object& other = contact.other;
  if (!other.HasTag(tags::kRoadsideBuilding) && !other.HasTag(tags::kTram)) return;
  const auto shove = std::ranges::find(kShoves, other.position().z, &Shove::from);
  if (shove == std::end(kShoves)) return Destroy(other);
  other.Move(kForward * (other.name() == "Park_Small_A_race(Clone)" ? shove->parkBy : shove->by));
}

void objectsOverlapDestroy::OnTriggerEnter(Collider& other) {
  if (other.name() == "road") return;
  if (other.HasTag(tags::kBridge)) Destroy(object());
  if (other.HasTag(tags::kTram)) Destroy(other.object());
}

}  // namespace rb
