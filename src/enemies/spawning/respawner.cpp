/*
 * Keeps a list of roaming zombies and one of bots, and at each pass switches them by distance and
 * recounts the living zombies near enough to matter for the music. A zombie is on one of two
 * lists: `zombies`, which the pass works through, or `waitingForRespawnZombies`, which it never
 * touches. Respawn moves it to the second and hides it, and a delayed call brings it back once the
 * time is up and the player is far enough away. Zombies held by a ZombieEnabler are counted here
 * but switched there.
 */
#include "enemies/spawning/respawner.h"

#include "core/damage/base_health.h"
#include "core/layers.h"
#include "core/tags.h"
#include "enemies/grenade/grenade_zombie.h"
#include "enemies/kinds/boss.h"
#include "enemies/kinds/kamikaze.h"
#include "enemies/navigation/nav_mesh_helper.h"
#include "enemies/surroundings.h"
#include "enemies/zombie/enemy_movement.h"
#include "multiplayer/bots/bot_spawner.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

// Riders go with their vehicle, members with their group, and the story's own zombies are always there.
bool RoamsAlone(const Object& zombie) {
  if (zombie.IsOnLayer(layers::kZombieVehicle) || ZombieEnabler::Holds(zombie)) return false;
  // The tests for group and name concern plain zombies only; a boss or kamikaze that is neither
  // riding nor held always passes.
  if (!zombie.HasTag(tags::kZombie)) return true;
  const bool inGroup = zombie.parent() && zombie.parent()->HasTag(tags::kZombieGroup);
  return !inGroup && !enemies::NameHas(zombie, {"TUTORIAL", "SCIENTIST"});
}

// A zombie is registered as the kind its tag names, and counts as one only when it bears that kind's part too.
template <class Kind>
Ref<Kind> KindOf(const Object& zombie, std::string_view tag) {
  return zombie.HasTag(tag) ? zombie.Get<Kind>() : nullptr;
}

}  // namespace

void Respawner::Describe(Schema<Respawner>& type) {
  type.Base<DistanceSwitch>()
      .Field("disableZombiesWhenFarFromPlayer", &Respawner::disableZombiesWhenFarFromPlayer)
      .Field("minRespawnDistance", &Respawner::minRespawnDistance)
      .Field("minRespawnTimeInSeconds", &Respawner::minRespawnTimeInSeconds)
      .Field("maxRespawnTimeInSeconds", &Respawner::maxRespawnTimeInSeconds)
      .Shown("slowZombiesActivatingMusic", &Respawner::slowZombiesActivatingMusic)
      .Shown("fastZombiesActivatingMusic", &Respawner::fastZombiesActivatingMusic)
      .Shown("kamikazeActivatingMusic", &Respawner::kamikazeActivatingMusic)
      .Shown("bossActivatingMusic", &Respawner::bossActivatingMusic)
      .Shown("grenadeZombiesActivatingMusic", &Respawner::grenadeZombiesActivatingMusic);
}

void Respawner::OnCreate() {
  Instance = this;
  distanceCheckTimer = distanceCheckInterval;  // the first pass comes on the first frame
  mapManager::FollowPause(this);
  mapManager::carSelectPanelClosed.Add(this, &Respawner::UpdateZombiesActiveStatus);
}

void Respawner::OnStart() {
  // Gathered once, so a switch created after this start is not counted for the music.
  keepers = FindAll<ZombieEnabler>(Inactive::kInclude);
  for (Object* zombie : enemies::FindAllZombies()) {
    if (!RoamsAlone(*zombie)) continue;
    if (enemies::InMatch()) {
      // Hidden without being listed, so no pass here can switch it on again.
      zombie->Hide();
    } else {
      AddZombieToEnabler(*zombie);
    }
  }
}

// Gives the counter itself and not its value, so that an entry can keep it and each pass can raise
// it after the reset. A zombie tagged as a special kind but lacking that kind's part falls through
// to fast or slow.
int Respawner::*Respawner::MusicCountOf(const Object& zombie) {
  if (KindOf<Kamikaze>(zombie, tags::kKamikaze)) return &Respawner::kamikazeActivatingMusic;
  if (KindOf<Boss>(zombie, tags::kBoss)) return &Respawner::bossActivatingMusic;
  if (KindOf<GrenadeZombie>(zombie, tags::kGrenadeZombie)) return &Respawner::grenadeZombiesActivatingMusic;
  const EnemyMovement* movement = zombie.Get<EnemyMovement>();
  return movement && movement->isFastZombie ? &Respawner::fastZombiesActivatingMusic
                                            : &Respawner::slowZombiesActivatingMusic;
}

void Respawner::AddZombieToEnabler(Object& zombie) {
  if (!tags::IsZombie(zombie.tag())) return;
  // One waiting to return stays hidden until its time comes, and is listed again then.
  const auto waits = [&](const ZombieScripts& entry) { return entry.zombie == &zombie; };
  if (std::ranges::any_of(waitingForRespawnZombies, waits)) return;
  // Listing a zombie twice would count it twice for the music, so an older entry makes way for one
  // with its parts looked up afresh.
  RemoveZombieFromEnabler(zombie);
  zombies.push_back(
      {zombie, zombie.Get<BaseHealth>(), KindOf<Kamikaze>(zombie, tags::kKamikaze), MusicCountOf(zombie)});
}

void Respawner::RemoveZombieFromEnabler(Object& zombie) {
  std::erase_if(zombies, [&](const ZombieScripts& entry) { return entry.zombie == &zombie; });
}

void Respawner::AddBotToEnabler(Object& bot) {
  RemoveBotFromEnabler(bot);
  bots.push_back(bot);
}

void Respawner::RemoveBotFromEnabler(Object& bot) { std::erase(bots, &bot); }

void Respawner::Pass() {
  slowZombiesActivatingMusic = fastZombiesActivatingMusic = 0;
  kamikazeActivatingMusic = bossActivatingMusic = grenadeZombiesActivatingMusic = 0;
  std::erase_if(zombies, [](const ZombieScripts& entry) { return !entry.zombie; });
  for (const ZombieScripts& entry : zombies) {
    // A dead zombie is neither counted nor switched, so its body stays as it is whatever the
    // distance.
    if (entry.healthScript && entry.healthScript->isDead) continue;
    const float distance = DistanceTo(*entry.zombie);
    if (distance < musicActivationDistance) ++(this->*entry.musicCount);
    // A kamikaze whose fuse is lit still counts, but distance no longer switches it off halfway.
    const bool fuseIsLit = entry.kamikazeScript && entry.kamikazeScript->IsActivated();
    if (!fuseIsLit) Switch(*entry.zombie, distance);
  }
  CountHeld();
  SwitchBots();
}

void Respawner::CountHeld() {
  std::erase(keepers, nullptr);
  for (const ZombieEnabler* keeper : keepers) {
    for (const Object* zombie : keeper->held()) {
      // The keeper clears its list only in its own pass, so an entry may be empty by now.
      if (!zombie || DistanceTo(*zombie) >= musicActivationDistance) continue;
      const BaseHealth* health = zombie->Get<BaseHealth>();
      if (!health || !health->isDead) ++(this->*MusicCountOf(*zombie));
    }
  }
}

void Respawner::SwitchBots() {
  std::erase(bots, nullptr);
  // Collected first and removed after the loop, because RemoveBotFromEnabler erases from the very
  // list being walked.
  std::vector<Ref<Object>> walledIn;
  for (Object* bot : bots) {
    const float distance = DistanceTo(*bot);
    // The place is checked only for a bot that is off and about to come on; one already on is left
    // to Switch.
    const bool due = !bot->activeSelf() && IsNear(distance);
    if (due && NavMeshHelper::Instance->CheckIfPointInsideColider(bot->position())) {
      walledIn.push_back(bot);
    } else {
      Switch(*bot, distance);
    }
  }
  for (Object* bot : walledIn) {
    BotSpawner::Instance->RemoveBot(*bot);
    RemoveBotFromEnabler(*bot);
    // Comes last, since both removals before it still need the object.
    Destroy(bot);
  }
}

void Respawner::ShowAll() {
  // Those waiting to return are on the other list and stay hidden; bots are not shown either.
  for (const ZombieScripts& entry : zombies) {
    if (entry.zombie) entry.zombie->Show();
  }
}

void Respawner::Transfer(const Object& zombie, Roll& from, Roll& to) {
  const auto entry = std::ranges::find_if(from, [&](const ZombieScripts& e) { return e.zombie == &zombie; });
  if (entry == from.end()) return;
  // Copied before the erase, which would invalidate the iterator. The two lists must be different
  // ones, as growing `from` could do the same.
  to.push_back(*entry);
  from.erase(entry);
}

void Respawner::Respawn(Object& zombie) {
  // Off the list, it cannot be switched on by a pass while it waits near the player.
  Transfer(zombie, zombies, waitingForRespawnZombies);
  zombie.Hide();
  // With the defaults the wait is 120 to 599 seconds.
  WaitToReturn(zombie, static_cast<float>(Random().Range(minRespawnTimeInSeconds, maxRespawnTimeInSeconds)));
}

// A delayed call and not a sequence, so that it outlasts the player's time indoors, when this object is off.
void Respawner::WaitToReturn(Ref<Object> zombie, float seconds) {
  CallAfter("Return", seconds, [this, zombie, seconds] {
    if (!zombie) return;
    // If the player is too near, the whole wait starts over: one of 300 seconds that ends with him
    // at 150 is tried again at 600. Exactly 200 is still too near.
    if (DistanceTo(*zombie) <= minRespawnDistance) return WaitToReturn(zombie, seconds);
    zombie->Show();
    // Back on the list, it is subject to distance again: returned at 210 it stays on, at 300 the
    // next pass switches it off.
    Transfer(*zombie, waitingForRespawnZombies, zombies);
  });
}

}  // namespace rb
