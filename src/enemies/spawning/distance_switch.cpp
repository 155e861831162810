/*
 * Runs a timed pass that turns objects on or off by their distance from the player, and leaves the
 * choice of objects to a subclass. OnFrame gathers time and calls UpdateZombiesActiveStatus, which
 * zeroes the timer and hands over to Pass, and Pass decides for each object through Switch.
 * ZombieEnabler settles in OnStart where its objects come from: its own children if it has any
 * then, otherwise a search of the scene by tag. Only the first sort goes on looking for more at
 * later passes.
 */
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
  // Callers also come here directly, without OnFrame, so the two flags are tested again. `paused`
  // is not: a direct call makes its pass even during a pause.
  if (!scriptEnabled || !disableZombiesWhenFarFromPlayer) return;
  distanceCheckTimer = 0;
  Pass();
}

void DistanceSwitch::SwitchOffZombieEnabler() {
  scriptEnabled = false;
  ShowAll();
}

void DistanceSwitch::Switch(Object& thing, float distance) const {
  // With 250 and 20, what is on goes off at 250 or more and what is off comes on below 230. At 240
  // either stays as it is.
  if (thing.activeSelf() ? distance >= activationDistance : IsNear(distance)) thing.SetActive(!thing.activeSelf());
}

void ZombieEnabler::Describe(Schema<ZombieEnabler>& type) {
  type.Base<DistanceSwitch>().Field("disableZombiesWHenFarFromPlayer", &ZombieEnabler::disableZombiesWhenFarFromPlayer);
}

namespace {

bool Switchable(const Object& zombie) {
  if (zombie.HasTag(tags::kZombie)) return zombie.parent() && !zombie.parent()->HasTag(tags::kZombieGroup);
  return zombie.HasTag(tags::kBoss) || zombie.HasTag(tags::kKamikaze);
}

}  // namespace

bool ZombieEnabler::Holds(const Object& zombie) {
  return zombie.parent() && zombie.parent()->GetInParents<ZombieEnabler>();
}

void ZombieEnabler::OnStart() {
  mapManager::FollowPause(this);
  holdsOwn = object().childCount() > 0;
  if (holdsOwn) {
    // The city's own zombies are off for the whole of a match, and so is whatever stands here.
    if (mapManager::Instance && mapManager::Instance->isMultiplayerGamplay) return object().Hide();
    return Adopt();
  }
  for (const Ref<Object>& zombie : FindAllByTag(tags::kZombie)) {
    if (Switchable(*zombie)) zombies.push_back(zombie);
  }
  for (std::string_view tag : {tags::kBoss, tags::kKamikaze}) {
    std::ranges::copy(FindAllByTag(tag), std::back_inserter(zombies));
  }
}

void ZombieEnabler::Adopt() {
  for (Object* child : std::vector(object().children())) Adopt(*child);
}

void ZombieEnabler::Adopt(Object& from) {
  // A branch that is off is passed over for now; as each pass looks again, it is taken once it is
  // on.
  if (!from.active()) return;
  if (Switchable(from)) {
    if (std::ranges::find(zombies, &from, [](const Ref<Object>& zombie) { return zombie.get(); }) == zombies.end()) {
      zombies.push_back(&from);
    }
    return;  // what is below a zombie is his
  }
  for (Object* child : std::vector(from.children())) Adopt(*child);
}

void ZombieEnabler::Pass() {
  if (holdsOwn) Adopt();
  std::erase(zombies, nullptr);
  for (Object* zombie : zombies) Switch(*zombie, DistanceTo(*zombie));
}

void ZombieEnabler::ShowAll() {
  for (Object* zombie : zombies) {
    // Objects can be destroyed between passes, and only Pass clears out their empty entries.
    if (zombie) zombie->Show();
  }
}

}  // namespace rb
