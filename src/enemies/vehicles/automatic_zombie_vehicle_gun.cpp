/*
 * Turns a two-part turret towards the player, fires along the barrel once the aim is close enough,
 * and hurts whatever the ray meets. OnFrame leads: Track aims and may shoot, then the flash and
 * the firing animation are ended by the same timer that spaces the shots. When the gunner is dead
 * or the vehicle wrecked, DisableGun clears isEnabled, and from then on OnFrame only lets the
 * barrel droop, with timer as its progress.
 */
#include "enemies/vehicles/automatic_zombie_vehicle_gun.h"

#include "core/damage/attack_tools.h"
#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/player/player_health.h"
#include "core/tags.h"
#include "enemies/surroundings.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/queries.h"
#include "platform/render/light.h"
#include "platform/render/line.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"
#include "vehicles/car/vehicle_damage.h"

namespace rb {
namespace {

constexpr float kTrackingRange = 60;
constexpr float kFiringRange = 30;
constexpr float kOnTarget = 5;  // degrees
constexpr float kDamage = 1;

// DeltaAngle first brings the angle into -180 to 180, since Euler angles may come as 0 to 360.
// With a limit of 35, 350 becomes -10 and passes; clamped as it stood it would give 35, on the
// wrong side.
float Limited(float angle, float limit) { return std::clamp(DeltaAngle(0, angle), -limit, limit); }

// The angles of a world rotation as `part`'s parent sees them.
Vec3 AnglesFor(const Object& part, Quat rotation) {
  // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation out of
  // the world's. The limits then hold relative to the parent, however the vehicle stands. `part`
  // must have a parent.
  return EulerAngles(glm::conjugate(part.parent()->rotation()) * rotation);
}

}  // namespace

void AutomaticZombieVehicleGun::Describe(Schema<AutomaticZombieVehicleGun>& type) {
  using G = AutomaticZombieVehicleGun;
  type.Field("player", &G::player)
      .Field("rotatorY", &G::rotatorY)
      .Field("gunPos", &G::gunPos)
      .Field("gunLine", &G::gunLine)
      .Field("gunAudio", &G::gunAudio)
      .Field("gunLight", &G::gunLight)
      .Field("gunParticles", &G::gunParticles)
      .Field("animator", &G::animator)
      .Optional("gunOperator", &G::gunOperator)
      .Field("turnSpeed", &G::turnSpeed)
      .Field("horizontalAngle", &G::horizontalAngle)
      .Field("verticalAngle", &G::verticalAngle)
      .Field("timeBetweenBullets", &G::timeBetweenBullets)
      .Field("effectsDisplayTime", &G::effectsDisplayTime)
      .Field("animationDisplayTime", &G::animationDisplayTime)
      .Shown("isEnabled", &G::isEnabled);
}

void AutomaticZombieVehicleGun::OnCreate() {
  using namespace layers;
  if (gunOperator) operatorAnimator = gunOperator->Get<Animator>();
  shootableMask = LayerMask::Except({kHideInMap, kZombieVehicle, kPlayerShootable, kTransparentFx, kPickup});
  mapManager::FollowPause(this);
}

void AutomaticZombieVehicleGun::Pause() {
  paused = true;
  // OnFrame does nothing while paused, so a line and light left on would stay lit until Resume.
  DisableEffects();
}

void AutomaticZombieVehicleGun::OnFrame() {
  if (paused) return;
  if (!isEnabled) {
    timer += turnSpeed / 2 * Time::delta();
    return object().SetLocalRotation(Slerp(startRotation, finalRotation, timer));
  }
  if (gunOperator && gunOperator->HasTag(tags::kDestroyedZombie)) return DisableGun();
  // Comes before the checks on timer: a shot sets it to 0, so its line and light outlast this
  // frame. With the defaults they go off after 0.09 * 0.2 = 0.018 seconds.
  Track();
  if (timer >= timeBetweenBullets * effectsDisplayTime) DisableEffects();
  if (timer >= timeBetweenBullets * animationDisplayTime) animator->SetBool("IsShootingMinigun", false);
  timer += Time::delta();
}

void AutomaticZombieVehicleGun::Track() {
  const Vec3 toChest = player->position() + kUp - position();
  const float distance = Length(toChest);
  if (distance >= kTrackingRange) return;
  const bool settled = TurnTowards(toChest);
  const bool onTarget = Angle(object().forward(), toChest) < kOnTarget;
  // It holds its fire over a fallen player, or it would only mow down the crowd about him.
  const bool firing = onTarget && distance < kFiringRange && enemies::PlayerIsAlive();
  // A base that has turned to its limit counts as still, even if the barrel points well away from
  // the player.
  AnimateGunner(onTarget || settled, firing);
  if (!firing || timer <= timeBetweenBullets) return;
  Shoot(distance);
  // Reset even if the ray met nothing, so a miss costs the same wait as a hit. At 60 frames a
  // second the wait of 0.09 ends on the sixth frame, which makes ten shots a second.
  timer = 0;
}

bool AutomaticZombieVehicleGun::TurnTowards(Vec3 direction) {
  const Quat look = LookRotation(direction);
  Vec3 barrel = object().localEulerAngles();
  Vec3 base = rotatorY->localEulerAngles();
  // Each part takes one axis of the same look rotation, the barrel its tilt and the base its turn;
  // their other angles stay as they are.
  barrel.x = Limited(AnglesFor(object(), look).x, verticalAngle);
  base.y = Limited(AnglesFor(*rotatorY, look).y, horizontalAngle);
  const float share = turnSpeed * Time::delta();
  object().SetLocalRotation(Slerp(object().localRotation(), Euler(barrel), share));
  rotatorY->SetLocalRotation(Slerp(rotatorY->localRotation(), Euler(base), share));
  return Angle(rotatorY->localRotation(), Euler(base)) < kOnTarget;
}

void AutomaticZombieVehicleGun::AnimateGunner(bool still, bool firing) {
  if (!operatorAnimator) return;
  operatorAnimator->SetBool("isNotMoving", still);
  operatorAnimator->SetBool("isShootingCarGun", firing);
}

void AutomaticZombieVehicleGun::Shoot(float range) {
  const std::optional<RayHit> hit = Raycast(position(), object().forward(), range, shootableMask, Triggers::kIgnore);
  if (!hit) return;
  animator->SetBool("IsShootingMinigun", true);
  gunAudio->Play();
  gunLight->SetEnabled(true);
  gunLine->SetPoint(0, gunPos->position());
  gunLine->SetPoint(1, hit->point);
  gunLine->SetEnabled(true);
  gunParticles->Restart();
  Hurt(*hit);
}

void AutomaticZombieVehicleGun::Hurt(const RayHit& hit) {
  const Object& struck = hit.object();
  if (struck.HasTag(tags::kPlayer)) {
    PlayerHealth::Instance->TakeDamage(kDamage, tag(), nullptr, "", hit.point, true);
  } else if (tags::IsZombie(struck.tag()) || tags::IsBot(struck.tag())) {
    if (Health* health = struck.Get<Health>()) health->TakeDamage(kDamage, tag(), nullptr, "", hit.point, true);
  } else if (struck.HasTag(tags::kCar)) {
    if (VehicleDamage* car = AttackTools::VulnerableCar(struck)) car->RemoveCarHitPoints(kDamage, tag());
  }
}

void AutomaticZombieVehicleGun::DisableGun() {
  // Must start from 0, or the barrel would jump part of the way down at once.
  timer = 0;
  startRotation = object().localRotation();  // not the world's: without its gunner the vehicle drives on
  const Vec3 angles = EulerAngles(startRotation);
  finalRotation = Euler(verticalAngle, angles.y, angles.z);
  DisableEffects();
  animator->SetBool("IsShootingMinigun", false);
  isEnabled = false;
}

void AutomaticZombieVehicleGun::DisableEffects() {
  gunLine->SetEnabled(false);
  gunLight->SetEnabled(false);
}

}  // namespace rb
