#include "enemies/spawning/distance_switch.h"

#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "platform/scene/schema.h"

namespace rb {

void DistanceSwitch::Describe(Schema<DistanceSwitch>& type) {
  type.Field("player", &DistanceSwitch::player)
      .Field("activationDistance", &DistanceSwitch::activationDistance)
      .Field("histeresis", &DistanceSwitch::histeresis)
      .Field("distanceCheckInterval", &DistanceSwitch::distanceCheckInterval)
      .Shown("scriptEnabled", &DistanceSwitch::scriptEnabled)
      .Operation("UpdateZombiesActiveStatus", &DistanceSwitch::UpdateZombiesActiveStatus)
      .Operation("SwitchOnZombieEnabler", &DistanceSwitch::SwitchOnZombieEnabler)
      .Operation("SwitchOffZombieEnabler", &DistanceSwitch::SwitchOffZombieEnabler);
}

void DistanceSwitch::OnFrame() {
  if (paused || !scriptEnabled || !disableZombiesWhenFarFromPlayer) return;
  distanceCheckTimer += Time::delta();
  if (distanceCheckTimer > distanceCheckInterval) UpdateZombiesActiveStatus();
}

void DistanceSwitch::UpdateZombiesActiveStatus() {
  if (!scriptEnabled || !disableZombiesWhenFarFromPlayer) return;
  distanceCheckTimer = 0;
  Pass();
}

void DistanceSwitch::SwitchOffZombieEnabler() {
  scriptEnabled = false;
  ShowAll();
}

void DistanceSwitch::Switch(Object& thing, float distance) const {
  if (thing.activeSelf() ? distance >= activationDistance : IsNear(distance)) thing.SetActive(!thing.activeSelf());
}

void ZombieEnabler::Describe(Schema<ZombieEnabler>& type) {
  type.Base<DistanceSwitch>().Field("disableZombiesWHenFarFromPlayer", &ZombieEnabler::disableZombiesWhenFarFromPlayer);
}

void ZombieEnabler::OnStart() {
  mapManager::FollowPause(this);
  for (const Ref<Object>& zombie : FindAllByTag(tags::kZombie)) {
    if (zombie->parent() && !zombie->parent()->HasTag(tags::kZombieGroup)) zombies.push_back(zombie);
  }
  for (std::string_view tag : {tags::kBoss, tags::kKamikaze}) {
    std::ranges::copy(FindAllByTag(tag), std::back_inserter(zombies));
  }
}

void ZombieEnabler::Pass() {
  std::erase(zombies, nullptr);
  for (Object* zombie : zombies) Switch(*zombie, DistanceTo(*zombie));
}

void ZombieEnabler::ShowAll() {
  for (Object* zombie : zombies) {
    if (zombie) zombie->Show();
  }
}

}  // namespace rb
