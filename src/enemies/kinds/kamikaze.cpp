/*
 * Runs a zombie's bomb from the lit fuse to the scattered pieces. The end of the fuse and contact
 * with a player, a bot or the driven car lead to the same Kill on EnemyHealth, so damage and
 * bursting are not started directly from here. The fuse's handle is shared by activation, pause,
 * resumption and detonation, and a new fuse is lit only after the old one is stopped. ApplyDamage
 * deals out the blast by the tag of what it finds, and Explode swaps the living zombie for loose
 * pieces.
 */
#include "enemies/kinds/kamikaze.h"

#include "core/damage/attack_tools.h"
#include "core/hub/hub_hud.h"
#include "core/layers.h"
#include "core/player/player_health.h"
#include "core/tags.h"
#include "enemies/surroundings.h"
#include "enemies/vehicles/zombie_vehicle_damage.h"
#include "enemies/zombie/enemy_attack.h"
#include "enemies/zombie/enemy_health.h"
#include "enemies/zombie/enemy_movement.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/joint.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/car/vehicle_damage.h"
#include "vehicles/car_table.h"
#include "vehicles/city/car_nearby.h"
#include "vehicles/driving.h"

namespace rb {
namespace {

constexpr float kCarDamage = 5;  // hit points, at any distance

constexpr float kBurstForce = 1000;
constexpr float kBurstRadius = 1.5f;
constexpr float kBurstLift = 1;
constexpr float kBurstScatter = 7;  // units a second, or the pieces would all go straight up
constexpr float kBurstSpin = 12;    // radians a second

}  // namespace

void Kamikaze::Describe(Schema<Kamikaze>& type) {
  type.Field("zombie", &Kamikaze::zombie)
      .Field("kamikazeAura", &Kamikaze::kamikazeAura)
      .Field("kamikazeBlow", &Kamikaze::kamikazeBlow)
      .Field("c4", &Kamikaze::c4)
      .Field("speed", &Kamikaze::speed)
      .Field("maxBlowDamage", &Kamikaze::maxBlowDamage)
      .Field("minBlowDamage", &Kamikaze::minBlowDamage)
      .Field("minBlowRange", &Kamikaze::minBlowRange)
      .Field("maxBlowRange", &Kamikaze::maxBlowRange)
      .Field("livingTime", &Kamikaze::livingTime)
      .Shown("isActivated", &Kamikaze::isActivated);
}

void Kamikaze::OnCreate() {
  using namespace layers;
  enemyHealth = Get<EnemyHealth>();
  shootableMask = LayerMask::Of({kPlayer, kBot, kPlayerCar, kShootableBuilding, kPlayerShootable});
  // Outside co-op the blast also reaches objects on these two layers.
  if (!enemies::InCoOp()) shootableMask = shootableMask | LayerMask::Of({kShootable, kZombieVehicle});
  mapManager::FollowPause(this);
}

void Kamikaze::Activate() {
  if (enemyHealth->isDead) return;
  isActivated = true;
  kamikazeAura->Show();
  LightFuse();
}

// isActivated stays true, which is how Resume knows that there is a fuse to relight.
void Kamikaze::Pause() { StopSequence(destroyAfterDelayHandle); }

void Kamikaze::Resume() {
  if (isActivated && object().active()) LightFuse();
}

void Kamikaze::LightFuse() {
  StopSequence(destroyAfterDelayHandle);
  destroyAfterDelayHandle = Run(Fuse());
}

Sequence Kamikaze::Fuse() {
  co_await Seconds(livingTime);
  enemyHealth->Kill(tag());
}

void Kamikaze::OnTriggerEnter(Collider& other) {
  if (enemyHealth->isDead) return;
  if (other.HasTag(tags::kPlayer) || tags::IsBot(other.tag())) {
    Detonate();
  } else if (other.HasTag(tags::kCar) && !enemies::PlayerIsOnFoot()) {
    HitCar(other.object());
  }
}

void Kamikaze::Detonate() {
  StopSequence(destroyAfterDelayHandle);
  // If the player is already dead, the fuse is put out and this contact kills nothing.
  if (enemies::PlayerIsAlive()) enemyHealth->Kill(tag());
}

void Kamikaze::HitCar(const Object& car) {
  const cars::Spec* driven = cars::ByIndex(cars::Selected());
  // Several objects can carry the car tag; only one named like the selected car sets off the bomb.
  if (!driven || car.name() != driven->name) return;
  // A tank keeps its driver, while for any other car Exit_Car is called before the detonation.
  if (driven->name != cars::kTankName) {
    mapManager::Instance->hud->ShootCar_OnPointerUp();
    carNearby::Instance->Exit_Car();
    VehicleControl::Instance->StopPointEventsWhenCrash();
  }
  Detonate();
  if (!enemies::PlayerIsAlive()) mapManager::Instance->hud->Disable_Joysticks();
}

float Kamikaze::DamageAt(float distance) const {
  // Truncation leaves whole hit points: 17.9 would become 17.
  return std::trunc(AttackTools::CalculateDistanceBasedDamage(
      distance, minBlowRange, maxBlowRange, static_cast<float>(minBlowDamage), static_cast<float>(maxBlowDamage)));
}

void Kamikaze::ApplyDamage() {
  const std::string_view ownTag = tag();
  std::vector<const Component*> alreadyDamagedObjects;
  // One victim can own several colliders, so victims are remembered by component: a vehicle with
  // three colliders in range is hurt once, by the damage worked out for the first one found. A
  // null victim is refused too, which lets the callers below pass on a failed lookup.
  const auto firstTime = [&](const Component* victim) {
    if (!victim || std::ranges::count(alreadyDamagedObjects, victim) > 0) return false;
    alreadyDamagedObjects.push_back(victim);
    return true;
  };

  for (const Ref<Collider>& collider : OverlapSphere(position(), maxBlowRange, shootableMask)) {
    // Harm done earlier in the loop may destroy a collider that is still in the list.
    if (!collider) continue;
    const Object& struck = collider->object();
    const float damage = DamageAt(Distance(position(), struck.position()));
    // A tank shields its driver from the blast. An exposed player is hurt through the PlayerHealth
    // instance, others through the Health on the struck object.
    const bool exposedPlayer = struck.HasTag(tags::kPlayer) && !enemies::PlayerDrivesTank();
    if (exposedPlayer || tags::IsZombie(struck.tag()) || tags::IsBot(struck.tag())) {
      Health* health = exposedPlayer ? PlayerHealth::Instance.get() : struck.Get<Health>().get();
      if (firstTime(health)) health->TakeDamage(damage, ownTag, nullptr, "", Vec3(0), true);
    } else if (struck.HasTag(tags::kGrenade)) {
      AttackTools::SetOff(struck);
    } else if (struck.HasTag(tags::kCar)) {
      VehicleDamage* car = AttackTools::VulnerableCar(struck);
      if (firstTime(car)) car->RemoveCarHitPoints(kCarDamage, ownTag);
    } else if (struck.HasTag(tags::kZombieVehicle)) {
      // The struck collider may sit on a part of the vehicle, so the damage component is sought up
      // the hierarchy.
      ZombieVehicleDamage* vehicle = struck.GetInParents<ZombieVehicleDamage>();
      if (firstTime(vehicle)) vehicle->TakeDamage(damage, ownTag);
    }
  }
  AttackTools::StartleTownsfolk(position(), maxBlowRange);
}

void Kamikaze::Explode() {
  for (Component* part :
       std::initializer_list<Component*>{Get<Animator>(), Get<NavAgent>(), Get<EnemyAttack>(), Get<EnemyMovement>(),
                                         Get<SphereCollider>(), Get<CapsuleCollider>()}) {
    // A zombie need not have all of these parts; a missing one is null.
    if (part) part->SetEnabled(false);
  }
  // The zombie's own body stops answering to forces, so the burst moves the pieces and not the
  // root.
  Get<Body>()->SetKinematic(true);
  // Comes after the agent is switched off above, so the two do not work together on one object.
  Get<NavObstacle>()->SetEnabled(true);
  Destroy(c4);
  kamikazeAura->Hide();

  zombie->Show();
  for (Joint* joint : zombie->GetAllInChildren<Joint>()) {
    // A break force of 1 lets these joints give way at a slight pull, so limbs come off. The two
    // named joints keep their strength and hold the trunk together.
    if (joint->name() != "Spine_jnt 1" && joint->name() != "Chest_jnt") joint->breakForce = 1;
  }
  for (Body* piece : zombie->GetAllInChildren<Body>()) {
    // A kinematic body ignores forces, so this has to come before the velocities and the explosion
    // below.
    piece->SetKinematic(false);
    piece->drag = piece->angularDrag = 1;
    piece->SetVelocity(Flat(Random().OnSphere()) * kBurstScatter);
    piece->SetAngularVelocity(Random().OnSphere() * kBurstSpin);
    // The centre is the piece's own position, so its place in the body does not weaken the push.
    // That also leaves no sideways direction, which the scatter velocity supplies.
    piece->AddExplosionForce(kBurstForce, piece->position(), kBurstRadius, kBurstLift);
  }
  kamikazeBlow->Show();
}

}  // namespace rb
