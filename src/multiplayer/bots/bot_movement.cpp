/*
 * Moves a bot: it wanders, chases, strafes, backs off and hops. Search decides twice a second
 * until SetTarget starts Chase, whose Evaluate picks the next move or returns to the search
 * through StartLookingForTarget. On the ground the nav agent carries the bot, in the air the
 * physics body does: Jump hands over to the body and Land hands back. OnFrame runs beside the
 * sequences to age the timers, land the bot and turn it to its target. While paused, the sequences
 * keep ticking but decide nothing.
 */
#include "multiplayer/bots/bot_movement.h"

#include <algorithm>
#include <cmath>

#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/tags.h"
#include "enemies/navigation/nav_mesh_helper.h"
#include "garage/cars/car_selector.h"
#include "multiplayer/bots/bot_health.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/bots/bot_weapon_manager.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"
#include "vehicles/car/vehicle_damage.h"
#include "world/metro/enter_subway.h"

namespace rb {
namespace {

// Seconds.
constexpr float kDecisionPeriod = 0.5f;
constexpr float kChaseSettle = 0.1f;
constexpr float kChasePeriod = 0.5f;
constexpr float kWanderPatience = 5;
constexpr float kLandingTime = 1;

constexpr float kArrived = 1;
constexpr float kMeleeSearch = 10;
constexpr float kKamikazeFear = 35;
constexpr float kKamikazeRetreat = 15;
constexpr float kGrenadeTooClose = 15;
constexpr float kGunTooClose = 5;
constexpr float kRetreat = 10;
constexpr float kRangeMargin = 0.5f;
constexpr float kStrafeStep = 2;
constexpr float kSampleRadius = 2;
constexpr float kKneeHeight = 1;
constexpr float kHeadHeight = 1.8f;
constexpr float kPickupSearch = 20;
constexpr float kWanderRadius = 50;
constexpr float kTurnRate = 10;  // of the remaining turn, each second
constexpr float kJumpImpulse = 1000;
constexpr float kLeastLaunch = 45;  // degrees
constexpr float kStill = 0.01f;

// Without a car selector this gives false, so callers then treat the player as driving.
bool OnFoot() { return carSelector::Instance && carSelector::Instance->isCharacterActive; }

bool IsPlayer(const Object& object) { return object.HasTag(tags::kPlayer); }

// The car that carries the player, if he drives one.
Ref<Object> PlayerCar() {
  const Object* player = mapManager::Instance->playerTransformPos;
  if (!player || OnFoot()) return {};
  const Ref<Object> car = player->parent();
  return car && car->HasTag(tags::kCar) ? car : Ref<Object>();
}

}  // namespace

void BotMovement::Describe(Schema<BotMovement>& type) {
  type.Field("speed", &BotMovement::speed)
      .Field("maxFindTargetRange", &BotMovement::maxFindTargetRange)
      .Field("maxDistanceToTarget", &BotMovement::maxDistanceToTarget)
      .Field("multiplayerAttackProbability", &BotMovement::multiplayerAttackProbability)
      .Field("coOpAttackProbablity", &BotMovement::coOpAttackProbablity)
      .Field("jumpProbability", &BotMovement::jumpProbability)
      .Optional("shadow", &BotMovement::shadow)
      .Shown("target", &BotMovement::target)
      .Shown("botLocation", &BotMovement::botLocation)
      .Shown("paused", &BotMovement::paused)
      .Shown("enemyInRange", &BotMovement::enemyInRange)
      .Shown("inStrafe", &BotMovement::inStrafe)
      .Operation("Footsteps_Player", &BotMovement::Footsteps_Player);
}

void BotMovement::OnCreate() {
  targetLayerMask = LayerMask::Of({layers::kBot, layers::kPlayer, layers::kPlayerCar});
  // Death moves a bot to kHideInMap, so leaving that layer out keeps the fallen from blocking a
  // line of fire.
  shootableMask =
      LayerMask::Except({layers::kHideInMap, layers::kTransparentFx, layers::kPickup, layers::kPlayerShootable});
  // Holds the bot's own layer, and is used inverted, so that the rays sent down from its feet do
  // not strike the bot itself.
  selfLayerMask = LayerMask::Of({layers::kHideInMap}) | LayerMask{1u << object().layer()};
  groundLayerMask = LayerMask::Of({layers::kDefault, "water"});
  solidLayerMask = LayerMask::Of({layers::kDefault});

  enemyHealth = Get<BotHealth>();
  nav = Get<NavAgent>();
  animMove = Get<Animator>();
  botWeaponManager = Get<BotWeaponManager>();
  rigidBody = Get<Body>();
  defaultStoppingDistance = nav->stoppingDistance;

  // Measures how far the ground lies below the feet at creation and adds 0.15 of slack: ground 0.1
  // down gives a reach of 0.25, which is also the value when the ray finds nothing.
  const std::optional<RayHit> ground = Raycast(position(), -kUp, kInfinity, ~selfLayerMask, Triggers::kIgnore);
  distToGround = ground ? ground->distance + 0.15f : 0.25f;

  SetFastMove();
  // A new bot stands still until the spawner's resume channel calls it.
  paused = true;
  BotSpawner::pauseBots.Add(this, &BotMovement::Pause);
  BotSpawner::resumeBots.Add(this, &BotMovement::Resume);
  attackProbability = mapManager::Instance->isMultiplayerCoOp ? coOpAttackProbablity : multiplayerAttackProbability;
}

void BotMovement::OnStart() {
  // Replaces the mask from OnCreate, so in Co-op the search no longer looks on the layers of bots,
  // players and the player's car.
  if (mapManager::Instance->isMultiplayerCoOp) targetLayerMask = LayerMask::Of({layers::kShootable});
}

void BotMovement::OnEnable() { StartLookingForTarget(); }

void BotMovement::OnDestroy() {
  BotSpawner::pauseBots.Remove(this);
  BotSpawner::resumeBots.Remove(this);
}

void BotMovement::SetFastMove() {
  nav->speed = speed;
  animMove->SetBool("IsWalking", true);
}

bool BotMovement::alive() const { return enemyHealth->GetCurrentHealth() > 0 && !enemyHealth->isDead; }

// The pause channel.

void BotMovement::Pause() {
  // A bot paused in mid-hop has no running agent to stop. Its body goes on falling, and Land waits
  // for Resume because OnFrame returns early.
  if (nav->running() && !paused) {
    nav->SetVelocity(Vec3(0));
    nav->ResetPath();
  }
  paused = true;
}

void BotMovement::Resume() { paused = false; }

void BotMovement::SwitchOffNavAgent() { nav->SetEnabled(false); }

void BotMovement::SwitchOnNavAgent() {
  if (shadow) shadow->Show();
  // The body turns kinematic before the agent comes on, so that physics and navigation do not both
  // move the bot. A dead bot's agent stays off.
  rigidBody->SetKinematic(true);
  nav->SetEnabled(!enemyHealth->isDead);
  rigidBody->SetGravity(false);
}

void BotMovement::AnimateMove() {
  if (enemyHealth->GetCurrentHealth() > 0) animMove->SetBool("IsWalking", true);
}

void BotMovement::AnimateStop() {
  if (enemyHealth->GetCurrentHealth() > 0) animMove->SetBool("IsWalking", false);
}

void BotMovement::Halt() {
  AnimateStop();
  nav->ResetPath();
}

// Looking for someone.

void BotMovement::StopFindingAndChasingTarget() {
  StopSequence(search);
  StopSequence(chase);
}

void BotMovement::StartLookingForTarget() {
  StopFindingAndChasingTarget();
  enemyInRange = false;
  nav->updateRotation = true;
  inStrafe = false;
  // Kept so that GetNewTarget can follow a player who has just got into a car or out of one.
  previousTarget = target;
  target = nullptr;
  targetHealth = nullptr;
  targetVehicleDamage = nullptr;
  search = Run(Search());
}

Sequence BotMovement::Search() {
  while (!target) {
    Decide();
    // Decide may have set a target and started the chase, so the search ends here without another
    // wait.
    if (target) co_return;
    co_await Seconds(kDecisionPeriod);
  }
}

void BotMovement::Decide() {
  if (paused || !IsGrounded() || !nav->running()) return;
  // A walk under way is left alone until the bot is within 1 of its goal or has spent 5 seconds on
  // it: with 12 to go it keeps on after 3 seconds, but decides anew after 5.5.
  if (nav->remainingDistance() >= kArrived && wanderTimer <= kWanderPatience) return;
  if (Random().Chance(attackProbability)) {
    if (const Ref<Object> found = GetNewTarget()) return SetTarget(*found);
  }
  RandomMovement();
}

Ref<Object> BotMovement::GetNewTarget() {
  Ref<Object> candidate;
  const Object* player = mapManager::Instance->playerTransformPos;
  // A player who has got into a car is hunted on as that car, though not by a bot with a melee
  // weapon, which has to get close. One who has got out is taken up again on foot.
  if (previousTarget && IsPlayer(*previousTarget) && !OnFoot() && PlayerCar() && !botWeaponManager->isMelee()) {
    candidate = PlayerCar();
  } else if (previousTarget && previousTarget->HasTag(tags::kCar) && OnFoot() && player) {
    candidate = mapManager::Instance->playerTransformPos;
  } else {
    // Looks within the weapon's reach first, so that a target it can fight at once goes before a
    // distant one.
    candidate = GetNewTarget(botWeaponManager->isMelee() ? kMeleeSearch : botWeaponManager->selectedWeapon().range);
  }
  return candidate ? candidate : GetNewTarget(maxFindTargetRange);
}

bool BotMovement::IsBlackListed(const Object& candidate) const {
  return std::ranges::find(targetBlackList, &candidate, [](const Ref<Object>& r) { return r.get(); }) !=
         targetBlackList.end();
}

Ref<Object> BotMovement::GetNewTarget(float radius) {
  std::vector<Ref<Collider>> found = OverlapSphere(position(), radius, targetLayerMask, Triggers::kIgnore);
  const bool coOp = mapManager::Instance->isMultiplayerCoOp;
  const Object* player = mapManager::Instance->playerTransformPos;
  while (!found.empty()) {
    // Colliders are drawn at random and taken off the list, so the nearest has no preference. With
    // three left the index is 0, 1 or 2; unsuitable ones are dropped until one fits or none
    // remain.
    const size_t pick = static_cast<size_t>(Random().Range(0, static_cast<int>(found.size())));
    const Ref<Collider> collider = found[pick];
    found.erase(found.begin() + static_cast<std::ptrdiff_t>(pick));
    if (!collider) continue;
    Object& other = collider->object();
    if (&other == &object()) continue;
    // The collider sits beside the player under the same car. Their common parent is returned, as
    // the car itself is what IsValidTarget compares with PlayerCar.
    if (other.HasTag(tags::kCar) && !OnFoot() && player && other.parent() && other.parent() == player->parent()) {
      const Ref<Object> car = other.parent();
      return IsBlackListed(*car) ? Ref<Object>() : car;
    }
    const std::string_view tag = other.tag();
    const bool accepted = (coOp && (tag == tags::kZombie || tag == tags::kKamikaze || tag == tags::kBoss)) ||
                          (tag == tags::kPlayer && OnFoot() && !enterSubway::isInSubway) ||
                          tag.find("Bot") != std::string_view::npos;
    if (!accepted) continue;
    // A blacklisted pick ends this draw with nothing rather than trying the others; the caller may
    // still search the wider radius.
    return IsBlackListed(other) ? Ref<Object>() : Ref<Object>(&other);
  }
  return {};
}

void BotMovement::AddTargetToBlackList(Object& blacklisted) {
  targetBlackList.push_back(&blacklisted);
  // Each addition restarts the clock for the whole list, which OnFrame empties in one go.
  blackListTimer = 0;
}

void BotMovement::SetTarget(Object& newTarget) {
  if (!nav->running()) return;
  if (target) {
    if (Health* old = target->Get<Health>()) old->UnregisterAttacker(object());
  }
  previousTarget = target;
  target = &newTarget;
  if (Health* health = newTarget.Get<Health>()) health->RegisterAttacker(object());
  // Wanders, strafes and retreats set this to 0; a chase needs the default back to stop short of
  // its target.
  nav->stoppingDistance = defaultStoppingDistance;
  nav->SetDestination(newTarget.position());
  // At most one of the two references is set. Other code takes a set targetVehicleDamage to mean
  // that the target is a car.
  if (newTarget.HasTag(tags::kCar)) {
    targetVehicleDamage = newTarget.Get<VehicleDamage>();
    targetHealth = nullptr;
  } else {
    targetHealth = newTarget.Get<Health>();
    targetVehicleDamage = nullptr;
  }
  // Ends the search that may have led here and any earlier chase, so that a single sequence steers
  // the bot.
  StopFindingAndChasingTarget();
  AnimateMove();
  chase = Run(Chase());
}

// Chasing.

Sequence BotMovement::Chase() {
  while (target) {
    // The short wait gives the path just ordered time to be worked out. A full round takes 0.1 +
    // 0.5 = 0.6 seconds.
    co_await Seconds(kChaseSettle);
    if (!paused) Evaluate();
    co_await Seconds(kChasePeriod);
  }
}

bool BotMovement::IsValidTarget() const {
  if (target->HasTag(tags::kCar)) {
    // A car counts only while the player drives it. Once he steps out the target is dropped, and
    // the search finds him on foot through previousTarget.
    return targetVehicleDamage && targetVehicleDamage->currentHitPoints > 0 && !OnFoot() && PlayerCar() == target;
  }
  const std::string_view tag = target->tag();
  const bool hunted = tag == tags::kZombie || tag == tags::kBoss || tag == tags::kKamikaze || tag == tags::kPlayer ||
                      tag.find("Bot") != std::string_view::npos;
  return targetHealth && targetHealth->GetCurrentHealth() > 0 && hunted;
}

bool BotMovement::HasClearLine(const Object& to) const {
  const WeaponConfig& weapon = botWeaponManager->selectedWeapon();
  const Vec3 eye = position() + kUp * kEyeHeight;
  const Vec3 aim = to.position() + kUp * kEyeHeight;
  const Vec3 way = Normalized(aim - eye);
  // The ray starts as far from the eye as the muzzle is, but along the line to the target: a
  // muzzle 0.8 away moves the start 0.8 forward, clear of the bot's own head.
  const Vec3 origin = eye + way * Distance(eye, weapon.gunEndTransform->position());
  const std::optional<RayHit> hit = Cast(object(), origin, aim - origin, weapon.range, shootableMask);
  // The ray has to strike the target; meeting nothing within the weapon's range does not count as
  // a clear line.
  if (!hit) return false;
  if (&hit->object() == &to) return true;
  const Ref<Object> carrier = to.parent();
  // For a target carried by a car, a shot that meets the car or one of its direct parts is good
  // enough. A blow has to reach the target itself.
  return !weapon.isMelee() && carrier && carrier->HasTag(tags::kCar) &&
         (&hit->object() == carrier.get() || hit->object().parent() == carrier);
}

std::optional<RayHit> BotMovement::Cast(const Object& shooter, Vec3 from, Vec3 direction, float range, LayerMask mask) {
  const auto own = [&](const Collider& collider) {
    for (const Object* part = &collider.object(); part; part = part->parent().get()) {
      if (part == &shooter) return true;
    }
    return false;
  };
  // A muzzle pushed into a wall or a body starts inside its collider. The sphere of radius 0 finds
  // that collider and reports it as a hit at distance 0, passing over whatever belongs to the
  // shooter.
  for (const Ref<Collider>& inside : OverlapSphere(from, 0, mask, Triggers::kIgnore)) {
    if (inside && !own(*inside)) {
      return RayHit{.collider = inside, .point = from, .normal = -Normalized(direction), .distance = 0};
    }
  }
  return Raycast(from, direction, range, mask);
}

void BotMovement::Evaluate() {
  // Has to come before IsValidTarget, which uses target without a check of its own.
  if (!target || !target->active()) return StartLookingForTarget();
  if (!IsValidTarget()) return StartLookingForTarget();
  // Until the path is ready its status and length say nothing yet, and a target within reach could
  // land on the blacklist.
  if (!nav->running() || nav->pathPending()) return;
  if (nav->pathStatus() != PathStatus::kComplete || nav->remainingDistance() >= maxDistanceToTarget) {
    AddTargetToBlackList(*target);
    return StartLookingForTarget();
  }
  const WeaponConfig& weapon = botWeaponManager->selectedWeapon();
  const float d = Distance(position(), target->position());
  const bool clear = HasClearLine(*target);

  // Fear of a kamikaze goes before every kind of attack: at 20 the bot stops fighting and runs 15
  // back, whatever its weapon.
  if (target->HasTag(tags::kKamikaze) && d < kKamikazeFear) {
    enemyInRange = false;
    nav->updateRotation = true;
    if (!MoveBack(kKamikazeRetreat)) Halt();
  } else if (!weapon.isMelee() &&
             ((weapon.isGrenade() && d < kGrenadeTooClose) || (weapon.name != "Flamethrower" && d < kGunTooClose))) {
    // Still fights while backing off, so the agent must not turn the body along its path; Face
    // keeps it towards the target. A gun at 4 or a grenade at 12 leads here, a Flamethrower at 4
    // does not.
    enemyInRange = true;
    nav->updateRotation = false;
    if (!MoveBack(kRetreat)) Halt();
  } else if (d < weapon.range - kRangeMargin && clear) {
    // The margin keeps the bot from stopping at the very edge of its reach: with a range of 20 it
    // fights below 19.5.
    enemyInRange = true;
    nav->updateRotation = false;
    if (inStrafe && nav->remainingDistance() < kRangeMargin) inStrafe = false;
    if (weapon.name == "Flamethrower") {
      if (!inStrafe && nav->running()) {
        // A new side step starts only after the last one has come within 0.5 of its end, otherwise
        // the bot would jitter between left and right. If neither mesh nor space allows it, the
        // bot stands and fires.
        inStrafe = Strafe(*target, Random().Chance(0.5f) ? kStrafeStep : -kStrafeStep);
        if (!inStrafe) Halt();
      }
    } else {
      Halt();
    }
  } else {
    // Too far off, or something is in the way: the bot walks on to where the target is now, facing
    // along its path again.
    enemyInRange = false;
    nav->updateRotation = true;
    inStrafe = false;
    if (nav->running()) {
      AnimateMove();
      nav->SetDestination(target->position());
    }
  }
}

bool BotMovement::Strafe(const Object& from, float direction) {
  // The cross product with up gives a level direction square to the line between the two, and the
  // sign of direction picks the side. For a target at the origin and a bot at (10, 0, 0), a
  // direction of 2 aims at (10, 0, 2).
  const Vec3 side = Normalized(glm::cross(position() - from.position(), kUp));
  const std::optional<Vec3> spot = NavMesh::Of(Walker::kPeople).Sample(position() + side * direction, kSampleRadius);
  if (!spot || !NothingSolidBefore(*spot)) return false;
  nav->stoppingDistance = 0;
  AnimateMove();
  nav->SetDestination(*spot);
  return true;
}

bool BotMovement::MoveBack(float distance) {
  // Points at the target, so subtracting it leads the other way: with the target at x = 0 and the
  // bot at x = 4, a distance of 10 aims at x = 14. On false nothing has been ordered, and the
  // caller halts.
  const Vec3 away = Normalized(target->position() - position());
  const std::optional<Vec3> spot = NavMesh::Of(Walker::kPeople).Sample(position() - away * distance, kSampleRadius);
  if (!spot || !NothingSolidBefore(*spot)) return false;
  nav->stoppingDistance = 0;
  nav->SetDestination(*spot);
  AnimateMove();
  return true;
}

// The mesh runs on under what was set down after its bake, as Co-op's walls: a step aside or back is not to go through
// them, or a bot backing off from a runner as fast as itself would lead it out of the yard and on for good. A wall
// stands across both the knees and the head; the crest of a ramp, or a low prop that the path goes round, only the
// knees.
bool BotMovement::NothingSolidBefore(Vec3 spot) const { return NothingSolidBetween(position(), spot); }

bool BotMovement::NothingSolidBetween(Vec3 start, Vec3 end) const {
  const auto blocked = [&](float height) {
    const Vec3 from = start + kUp * height;
    const Vec3 way = end + kUp * height - from;
    return Raycast(from, way, Length(way), solidLayerMask, Triggers::kIgnore).has_value();
  };
  return !blocked(kKneeHeight) || !blocked(kHeadHeight);
}

// So is a wander: a random point of the mesh just beyond the yard's wall is reached by walking through it.
bool BotMovement::WalkableWithoutWalls(Vec3 spot) const {
  const NavPath path = NavMesh::Of(Walker::kPeople).FindPath(position(), spot);
  Vec3 from = position();
  // Each leg is tested by itself, since a straight line to the spot would also meet walls that the
  // path goes round.
  for (const Vec3 corner : path.corners) {
    if (!NothingSolidBetween(from, corner)) return false;
    from = corner;
  }
  return true;
}

// Wandering and hopping.

void BotMovement::RandomMovement() {
  if (Random().Chance(jumpProbability)) return Jump(true);
  if (!nav->running() || (nav->remainingDistance() >= kArrived && wanderTimer <= kWanderPatience)) return;
  // A wander goes all the way, onto the pickup too: stopped short by the chase's distance, the bot would never count
  // as arrived, and stand out its patience by a pickup it cannot reach before going for it again.
  const std::vector<Ref<Collider>> pickups =
      OverlapSphere(position(), kPickupSearch, LayerMask::Of({layers::kPickup}), Triggers::kHit);
  if (!pickups.empty()) {
    // Gives the new walk its full five seconds before Decide may break it off.
    wanderTimer = 0;
    nav->stoppingDistance = 0;
    AnimateMove();
    nav->SetDestination(Random().Pick(pickups)->position());
    return;
  }
  const std::optional<Vec3> spot = NavMeshHelper::Instance->RandomNavSphere(position(), kWanderRadius);
  // The timer is left as it was, so the next decision, half a second later, can try another spot.
  if (!spot || !WalkableWithoutWalls(*spot)) return;
  wanderTimer = 0;
  nav->stoppingDistance = 0;
  AnimateMove();
  nav->SetDestination(*spot);
}

void BotMovement::Jump(bool forward) {
  if (shadow) shadow->Hide();
  jumpTimer = 0;
  // A kinematic body would not answer to the impulse, and an enabled agent would hold the bot to
  // the mesh, so both change before the push.
  rigidBody->SetKinematic(false);
  rigidBody->SetGravity(true);
  nav->SetEnabled(false);
  float launch = kLeastLaunch;
  if (target) {
    const float across = Length(Flat(target->position() - position()));
    const float rise = target->position().y - position().y;
    // Straight above or below counts as steep, not as a division by zero.
    launch = across > 0 ? Degrees(std::atan(rise / (0.5f * across))) : 90.f;
  }
  // A target 10 across and 10 up gives atan(10 / 5), about 63 degrees. One on the level gives 0
  // and one below a negative angle, and both are raised to 45.
  launch = std::max(launch, kLeastLaunch);
  const float radians = Radians(launch);
  // The angle splits the same impulse of 1000: at 45 degrees about 707 goes along the ground and
  // 707 upwards.
  const Vec3 push = object().forward() * (forward ? 1.f : -1.f) * std::cos(radians) * kJumpImpulse +
                    object().up() * std::sin(radians) * kJumpImpulse;
  rigidBody->AddImpulse(push);
  animMove->SetBool("IsWalking", false);
  animMove->SetTrigger("IdleJump");
}

bool BotMovement::IsGrounded() const {
  // The mesh may run a step's height over the ground, or under it, where the ray from the feet would find nothing: a
  // bot walking it stands, or it would never decide again.
  if (nav->running() && nav->isOnMesh()) return true;
  return Raycast(position(), -kUp, distToGround, ~selfLayerMask, Triggers::kIgnore).has_value();
}

// Each frame.

void BotMovement::OnFrame() {
  if (paused) return;
  wanderTimer += Time::delta();
  jumpTimer += Time::delta();
  if (!targetBlackList.empty()) {
    blackListTimer += Time::delta();
    if (blackListTimer > blackListClearThreshold) targetBlackList.clear();
  }
  Land();
  Face();
}

void BotMovement::Land() {
  if (nav->enabled()) return;
  // The first second after takeoff is left out, as the ground is still close then. Later a landing
  // needs either almost no vertical speed with ground below, or a contact with the ground.
  if (jumpTimer > kLandingTime && alive() &&
      ((std::abs(rigidBody->velocity().y) < kStill && IsGrounded()) || isCollidingWithGround)) {
    // Down but off the mesh, the agent could not walk, so the bot hops again, forward or back at
    // random, until it comes down on the mesh.
    if (NavMeshHelper::Instance->CheckIfPointIsOnNavMesh(position())) return SwitchOnNavAgent();
    return Jump(Random().Chance(0.5f));
  }
  // A corpse is frozen where it falls. Making it kinematic also keeps this branch from running
  // again and repeating the stain.
  if (IsGrounded() && enemyHealth->isDead && !rigidBody->isKinematic()) {
    enemyHealth->ShowBloodStain();
    rigidBody->SetKinematic(true);
    rigidBody->SetGravity(false);
  }
}

void BotMovement::Face() {
  if (!enemyInRange || !alive() || !target) return;
  const Vec3 way = Flat(target->position() - position());
  // Straight above or below the target there is no level direction to turn to.
  if (Length(way) <= 0) return;
  // At 60 frames a second each frame covers 10 / 60, a sixth of the turn that remains, so the bot
  // swings fast at first and then eases in.
  object().SetRotation(Slerp(object().rotation(), LookRotation(way), Time::delta() * kTurnRate));
}

void BotMovement::OnContactEnter(const Contact& contact) {
  // Water is in this mask too, so a bot that touches it counts as landed and, if there is no mesh
  // there, hops on.
  if (groundLayerMask.Has(contact.other.layer())) isCollidingWithGround = true;
}

void BotMovement::OnContactExit(const Contact& contact) {
  if (groundLayerMask.Has(contact.other.layer())) isCollidingWithGround = false;
}

}  // namespace rb
