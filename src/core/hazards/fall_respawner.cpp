#include "core/hazards/fall_respawner.h"

#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

constexpr float kLift = 60;
constexpr float kAgainWithin = 10;  // seconds: caught again so soon, the lift left him inside what he fell through
constexpr float kGroundReach = 100;

}  // namespace

void respawner::Describe(Schema<respawner>& type) { type.Field("mainCharacterPos", &respawner::mainCharacterPos); }

void respawner::OnTriggerEnter(Collider& other) {
  // Once, however many of his colliders enter together.
  if (!other.HasTag(tags::kPlayer) || std::exchange(liftedInStep, Time::step()) == Time::step()) return;
  const Vec3 lifted = mainCharacterPos->position() + kUp * kLift;
  const float now = Time::now();
  const bool again = now - std::exchange(liftedAt, now) < kAgainWithin;
  // Lifted into a hill or a cliff whose top he fell through, he would only fall again: he goes to the nearest ground
  // he can walk.
  const std::optional<Vec3> ground = again ? NavMesh::Of(Walker::kPeople).Sample(lifted, kGroundReach) : std::nullopt;
  mainCharacterPos->SetPosition(ground.value_or(lifted));
  if (ground) {
    if (const Ref<Body> body = mainCharacterPos->Get<Body>()) body->SetVelocity(Vec3(0));
  }
  mapManager::Instance->analytics->_Firebase_respawner_triggered();
}

}  // namespace rb
