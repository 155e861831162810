/*
 * Takes a bot from its first wound to the removal of its body. TakeDamage lets the base apply the
 * blow, then may make a surviving bot turn on the attacker or hop, both through Movement. Death
 * marks the bot dead, takes it out of sight of searches, and calls StartSinking, which stops its
 * legs and schedules the removal; rewards and statistics follow. BotMovement reads isDead and
 * finishes the fall of a bot killed in the air.
 */
#include "multiplayer/bots/bot_health.h"

#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/pickups/pickup_generator.h"
#include "core/prefs/saved_values.h"
#include "core/tags.h"
#include "enemies/spawning/respawner.h"
#include "garage/pets/pet_rotation.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/bots/bot_weapon_manager.h"
#include "multiplayer/bots/movement.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "multiplayer/names/set_name.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"
#include "vehicles/car/vehicle_damage.h"

namespace rb {
namespace {

constexpr float kCorpseSeconds = 4;
constexpr float kCoOpToughness = 2;
constexpr std::string_view kBotKillsKey = "COUNT_BOT_DEATHS_ALL";

bool InCoOp() { return mapManager::Instance->isMultiplayerCoOp; }

}  // namespace

void BotHealth::Describe(Schema<BotHealth>& type) {
  type.Base<BaseHealth>().Field("chanceForJumpAfterReceivedDamage", &BotHealth::chanceForJumpAfterReceivedDamage);
}

BotHealth::BotHealth() {
  startingHealth = 100;
  scoreValue = 10;
  chanceForRetaliation = 0.2f;
  damageReductor = 1;
  sinkSpeed = 2.5f;
}

void BotHealth::OnCreate() {
  BaseHealth::OnCreate();
  rigidBody = Get<Body>();
  movement = Get<Movement>();
}

void BotHealth::OnStart() {
  if (!InCoOp()) return;
  // In Co-op 100 becomes 200. ResetHealth has to follow the doubling to work from the new value.
  startingHealth *= kCoOpToughness;
  ResetHealth();
}

bool BotHealth::Provokes(std::string_view tag) {
  if (tag == tags::kZombie || tag == tags::kKamikaze || tag == tags::kBoss) return true;
  // Outside Co-op players provoke too, and so does any tag that contains "Bot", with that capital.
  return !InCoOp() && (tag == tags::kPlayer || tag.find("Bot") != std::string_view::npos);
}

void BotHealth::TakeDamage(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName,
                           Vec3 hitPoint, bool startParticles) {
  BaseHealth::TakeDamage(amount, tag, attacker, weaponName, hitPoint, startParticles);
  // Read after the base has applied the blow, so that a bot it has killed neither turns nor hops.
  if (isDead || !Provokes(tag)) return;
  if (attacker) ConsiderTurningOn(*attacker);
  if (movement->IsGrounded() && Random().Chance(chanceForJumpAfterReceivedDamage))
    movement->Jump(Random().Chance(0.5f));
}

// An attacker is considered when the bot has no target, when its target is a vehicle, or when the
// attacker has no more health than the target and is no farther off. Against a target with 80
// health at 12, an attacker with 50 at 9 qualifies; the chance of 0.2 then makes the bot turn one
// time in five.
void BotHealth::ConsiderTurningOn(Object& attacker) {
  const Ref<Object> target = movement->GetTarget();
  const Health* rival = attacker.Get<Health>();
  if (target == &attacker || &attacker == &object() || !rival) return;
  bool considers = !target;
  if (target) {
    const Health* present = movement->GetTargetHealth();
    const bool weaker = present && present->GetCurrentHealth() >= rival->GetCurrentHealth() &&
                        Distance(position(), attacker.position()) <= Distance(position(), target->position());
    considers = weaker || movement->GetTargetVehicleDamage();
  }
  if (considers && Random().Chance(chanceForRetaliation)) movement->SetTarget(attacker);
}

void BotHealth::AnimateDamage() { anim->SetTrigger("HurtPlayer"); }

// Dying.

void BotHealth::Death(std::string_view killerTag) {
  // Set first, since BotMovement reads it to keep the agent off and to handle a corpse that is
  // still falling.
  isDead = true;
  object().SetLayer(layers::kHideInMap);
  capsuleCollider->SetTrigger(true);
  anim->SetTrigger("Die");
  anim->SetBool("IsWalking", false);
  anim->SetBool("IsShootingRun", false);
  anim->SetBool("IsShooting", false);
  Random_Death_Audio();
  hitParticlesFlame->Stop();
  StartSinking();
  // Hunters check the tag of their target, so the new one makes a chasing bot drop this body at
  // its next evaluation.
  object().SetTag(tags::kDestroyedZombie);
  // Jump makes the body non-kinematic, so a kinematic one belongs to a bot on its feet.
  if (rigidBody->isKinematic()) ShowBloodStain();
  if (BotWeaponManager* weapons = Get<BotWeaponManager>()) {
    weapons->DisableEffects();
    weapons->DisableGunLine();
  }
  ShowNoHealthAnimationAndDisable();
  petRotation::Instance->MoveBackDogsWhenDeath();
  if (killerTag == tags::kPlayer || killerTag == tags::kCarGun || killerTag == tags::kCar) Count_Deaths_All();
  PickupGenerator::Instance->GeneratePickup(position(), object().rotation(), scoreValue);
  for (Object* belonging : destroyOnDeath) Destroy(belonging);
  deathEvent.Fire();
  if (InCoOp() && MultiplayerStats::Instance) {
    // Labels that are switched off are searched as well. The sum below goes up even when no label
    // is found.
    if (const SetName* label = object().GetInChildren<SetName>(Inactive::kInclude)) {
      MultiplayerStats::Instance->SetAsDead(label->characterName);
    }
    MultiplayerStats::Instance->IncrementKilledBotsSum();
  }
}

void BotHealth::StartSinking() {
  // BotMovement::Land works only while the agent is off, which is what lets a bot killed in
  // mid-hop come to rest.
  if (NavAgent* agent = Get<NavAgent>()) agent->SetEnabled(false);
  BotSpawner::Instance->RemoveBot(object());
  movement->StopFindingAndChasingTarget();
  Respawner::Instance->RemoveBotFromEnabler(object());
  Destroy(object(), kCorpseSeconds);
}

void BotHealth::ShowBloodStain() { bloodStain->Show(); }

void BotHealth::Count_Deaths_All() {
  const mapManager& hub = *mapManager::Instance;
  // Only kills in a multiplayer match outside Co-op are added to the saved total and reported.
  if (!hub.isMultiplayerGamplay || hub.isMultiplayerCoOp) return;
  const int total = AddToCount(kBotKillsKey);
  hub.analytics->_Firebase_bot_kill_count(total);
}

}  // namespace rb
