/*
 * Drives a zombie that throws grenades, either riding on a vehicle or on foot. OnCreate picks the
 * state from the parent's tag, and SetupDetached is the one way onto foot, whether at creation or
 * later through DetachFromCar. Each frame turns the zombie towards the target held by
 * enemyMovement and, once the wait has run out, WindUp starts the throw animation and makes the
 * grenade. The clip's events then light and release that same grenade through the shared grenade
 * field.
 */
#include "enemies/grenade/grenade_zombie.h"

#include "core/damage/health.h"
#include "core/layers.h"
#include "core/tags.h"
#include "enemies/grenade/enemy_throw_granade.h"
#include "enemies/surroundings.h"
#include "enemies/zombie/enemy_health.h"
#include "enemies/zombie/enemy_movement.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kAimTolerance = 5;  // degrees

}  // namespace

void GrenadeZombie::Describe(Schema<GrenadeZombie>& type) {
  type.Field("granadeTemplate", &GrenadeZombie::granadeTemplate)
      .Field("handTransform", &GrenadeZombie::handTransform)
      .Field("granadeHandPos", &GrenadeZombie::granadeHandPos)
      .Field("turnSpeed", &GrenadeZombie::turnSpeed)
      .Field("grenadeThrowInterval", &GrenadeZombie::grenadeThrowInterval)
      .Field("grenadeThrowVariance", &GrenadeZombie::grenadeThrowVariance)
      .Shown("isOnCar", &GrenadeZombie::isOnCar)
      .Operation("DetachFromCar", &GrenadeZombie::DetachFromCar)
      .Operation("StartFlame", &GrenadeZombie::StartFlame)
      .Operation("Throw", &GrenadeZombie::Throw)
      .Operation("ThrowFinish", &GrenadeZombie::ThrowFinish);
}

void GrenadeZombie::OnCreate() {
  anim = Get<Animator>();
  nav = Get<NavAgent>();
  enemyHealth = Get<EnemyHealth>();
  enemyMovement = Get<EnemyMovement>();
  // Right for a rider; SetupDetached clears it again when there is no vehicle. isOnCar needs no
  // line here, as it starts out true.
  anim->SetBool("isNotMoving", true);
  if (object().parent() && object().parent()->HasTag(tags::kZombieVehicle)) {
    enemyMovement->canMove = false;
  } else {
    SetupDetached();
  }
  DrawThrowTime();
  mapManager::FollowPause(this);
}

void GrenadeZombie::DetachFromCar() {
  if (enemyHealth->isDead) return;
  // Read before SetParent clears it, because StepOffBeside needs the vehicle. The move also comes
  // before SetupDetached, so the agent is enabled with the zombie already beside the vehicle.
  const Ref<Object> vehicle = object().parent();
  object().SetParent(nullptr);
  if (vehicle) StepOffBeside(*vehicle);
  SetupDetached();
  // A walker now, to be run over and knocked back as the others are.
  object().SetLayer(layers::kShootable);
  enemyHealth->KeepLayerForReturn();
}

// Straight down from its seat it would stand inside the vehicle, which is not cut out of the walkers' mesh: it gets
// down on its own side instead.
void GrenadeZombie::StepOffBeside(const Object& vehicle) {
  object().SetPosition(enemies::BesideVehicle(vehicle, position(), nav->radius));
}

void GrenadeZombie::SetupDetached() {
  object().SetTag(tags::kGrenadeZombie);
  isOnCar = false;
  anim->SetBool("isNotMoving", false);
  Get<Body>()->SetFrozen(Body::kY | Body::kTilt);
  nav->SetEnabled(true);
  enemyMovement->canMove = true;
}

// With the defaults of 4 and 1 the wait falls between 3 and 5 seconds, and it is drawn anew for
// every throw.
void GrenadeZombie::DrawThrowTime() {
  throwTime = grenadeThrowInterval + Random().Range(-grenadeThrowVariance, grenadeThrowVariance);
}

void GrenadeZombie::OnFrame() {
  const Object* target = enemyMovement->target;
  // Leaving here or at the sight check also skips the timer at the end, so the wait runs only
  // while a target is in sight.
  if (paused || !target || HasTag(tags::kDestroyedZombie)) return;
  const float distance = Distance(position(), target->position());
  if (distance >= EnemyMovement::kSightRange) return;

  const Vec3 way = Flat(target->position() - position());
  // The turn covers a share of the angle that is left: at turnSpeed 2 and a frame of 0.02 seconds,
  // 4 per cent.
  object().SetRotation(Slerp(object().rotation(), LookRotation(way), turnSpeed * Time::delta()));
  const bool aimed = Angle(way, object().forward()) < kAimTolerance;
  // Nothing at one who has fallen: the blast would only find the crowd about him.
  const Health* health = enemyMovement->targetHealth;
  const bool standing = health && health->GetCurrentHealth() > 0;
  if (distance < EnemyMovement::kThrowRange && aimed && standing && timer > throwTime) WindUp(distance);
  timer += Time::delta();
}

void GrenadeZombie::WindUp(float distance) {
  if (distance < enemies::kArmsReach) enemyHealth->SufferDogs();
  // The agent stands still from here until Throw lets it go on.
  nav->SetStopped(true);
  DrawThrowTime();
  anim->SetTrigger("ThrowGrenade");
  grenade = Spawn_Granade()->Get<EnemyThrowGranade>();
  timer = 0;
}

Ref<Object> GrenadeZombie::Spawn_Granade() {
  return Instantiate(granadeTemplate, granadeHandPos->position(), granadeHandPos->rotation(), handTransform);
}

// True from WindUp until the throw, so a clip event that finds no grenade, or one already thrown,
// does nothing.
bool GrenadeZombie::holdsGrenade() const { return grenade && !grenade->isThrown(); }

void GrenadeZombie::StartFlame() {
  if (holdsGrenade()) grenade->Start_Flame();
}

void GrenadeZombie::Throw() {
  const Object* target = enemyMovement->target;
  if (!holdsGrenade() || !target) return;
  nav->SetStopped(false);
  grenade->Start_Throwing(object(), target->position(), Distance(position(), target->position()));
}

}  // namespace rb
