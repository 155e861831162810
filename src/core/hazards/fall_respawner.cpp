#include "core/hazards/fall_respawner.h"

#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "services/analytics/city_analytics.h"

namespace rb {

void respawner::Describe(Schema<respawner>& type) { type.Field("mainCharacterPos", &respawner::mainCharacterPos); }

void respawner::OnTriggerEnter(Collider& other) {
  constexpr float kLift = 60;
  // Once, however many of his colliders enter together.
  if (!other.HasTag(tags::kPlayer) || std::exchange(liftedInStep, Time::step()) == Time::step()) return;
  mainCharacterPos->Move(kUp * kLift);
  mapManager::Instance->analytics->_Firebase_respawner_triggered();
}

}  // namespace rb
