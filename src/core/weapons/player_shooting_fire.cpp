/*
 * Aims, fires and swings the player's weapons, one step per frame. OnFrame runs the shot timer,
 * moves the crosshair, sets the animations and lets StepTrigger fire the ordinary guns; the pipe
 * and the rocket launcher strike in Melee_OneHand and Event_RPG instead. Their rays go through
 * Cast, which finds the first thing in the way, and the target's tag then decides who takes the
 * damage. These steps share mapManager::isShootingEnabled as the trigger: StepShootingAnimation
 * clears it when the ammunition has run out, and so runs before StepTrigger, which reads it.
 */
#include "core/controls/control_settings.h"
#include "core/damage/attack_tools.h"
#include "core/damage/base_health.h"
#include "core/effects.h"
#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/player/player_movement.h"
#include "core/tags.h"
#include "core/weapons/player_shooting.h"
#include "core/weapons/weapon_effects.h"
#include "enemies/grenade/enemy_throw_granade.h"
#include "enemies/vehicles/zombie_vehicle_damage.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/storage/prefs.h"
#include "platform/ui/crosshair.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect.h"
#include "world/civilians/civil_movement.h"
#include "world/hospital/hospital_glass.h"
#include "world/props/destroy_controller.h"
#include "world/tutorial/tutorial_manager.h"

namespace rb {
namespace {

constexpr float kShotPush = 3000;  // impulses
constexpr float kPipePush = 6000;
constexpr float kRocketRadius = 8;

constexpr float kPelletScatter = 8;               // degrees, from each pellet to the next
constexpr float kSteadySeconds = 1.5f;            // of sustained fire, before it spreads
constexpr float kWidestSpread = 2;                // degrees
constexpr float kSubmachineGunSpreadRate = 1.5f;  // degrees a second
constexpr float kRifleSpreadRate = 1;

bool IsActor(std::string_view tag) { return tags::IsZombie(tag) || tags::IsBot(tag); }

bool IsEnemy(std::string_view tag) { return IsActor(tag) || tag == tags::kZombieVehicle || tag == tags::kGrenade; }

bool IsWorthAShot(std::string_view tag) {
  return IsEnemy(tag) || tag == tags::kBuilding || tag == tags::kHospitalGlass;
}

// Knocks a zombie off its path. Its own movement brings it back.
void Push(const BaseHealth& health, const RayHit& hit, Vec3 impulse) {
  const Object& zombie = health.object();
  const Ref<Body> body = hit.collider->body();
  const bool heavy = zombie.HasTag(tags::kBoss) || zombie.HasTag(tags::kKamikaze) || tags::IsBot(zombie.tag());
  if (!body || heavy || health.isDead || health.isInCage || zombie.IsOnLayer(layers::kZombieVehicle)) return;

  // A kinematic body ignores impulses, so it is released before the push. The agent is switched
  // off as well, or it would go on steering the zombie along its path against the blow.
  body->SetKinematic(false);
  if (const Ref<NavAgent> agent = zombie.Get<NavAgent>()) agent->SetEnabled(false);
  if (const Ref<NavObstacle> obstacle = zombie.Get<NavObstacle>()) obstacle->SetEnabled(true);
  body->AddImpulse(impulse);
  // The torque is the lever arm crossed with the impulse: a hit to one side of the body spins it,
  // while one in line with its position only shoves it.
  body->AddTorqueImpulse(glm::cross(Flat(hit.point - body->position()), impulse));
}

void SetOffEnemyGrenade(const Object& target) {
  const Ref<EnemyThrowGranade> grenade = target.Get<EnemyThrowGranade>();
  if (grenade && !grenade->isDestroyed) grenade->DestroyGrenade();
}

// The target may be null, since lastHit is empty until a ray has struck something.
void HurtBuilding(const Object* target, float damage) {
  if (!target || !target->HasTag(tags::kBuilding)) return;
  if (const Ref<destroyController> building = target->Get<destroyController>()) building->TakeDamage_Building(damage);
}

}  // namespace

void PlayerShooting::OnFrame() {
  timer += Time::delta();
  const Ref<Joystick> stick = Joystick::Find(controls::kAimStick);
  StepCrosshair();
  if (stick) swipeButtons.Step(*stick);
  StepShootingAnimation();
  if (armed_ != weapons::kNone) StepTrigger();
  ShowAmmoCount(isWatergun || isPipe ? AmmoLabel::kNoCount : ammoCurrent);
  if (stick && stick->tapped() && Prefs::GetInt(controls::kJumpModeKey) == controls::kJumpByTap) playerMovement->Jump();
}

void PlayerShooting::StepTrigger() {
  const weapons::Spec& weapon = weapons::Of(armed_);
  // The table gives the pipe and the grenade an interval of 0, so without this test they would
  // pass the timer check on every frame. The rocket launcher has a real interval, but its shot
  // belongs to Event_RPG, which counts its own ammunition.
  const bool firedByAnimation = isPipe || isGranade || armed_ == weapons::kRocketLauncher;
  if (mapManager::isShootingEnabled && !firedByAnimation && !outOfAmmo() && timer >= weapon.timeBetweenBullets) {
    Shoot();
    Ammo_Counter();
  }
  // ShowShot zeroes the timer, so a submachine gun's flash and tracer last 0.1 * 0.2 = 0.02
  // seconds. The product is 0 for the pipe and the grenade, which therefore come here every frame;
  // DisableEffects allows for a weapon without effects.
  if (timer >= weapon.timeBetweenBullets * weapon.effectsDisplayTime) DisableEffects();
}

void PlayerShooting::StepShootingAnimation() {
  // Read before the flag is cleared below, so that the empty click sounds on the frame that finds
  // the trigger held and not again until something sets the flag anew.
  const bool firing = mapManager::isShootingEnabled;
  if (outOfAmmo()) {
    SetShootingAnimationsOff();
    mapManager::isShootingEnabled = false;
    if (firing && !isGranade && armed_ != weapons::kNone) gunAudio->PlayOneShot(gunClip_empty);
    return;
  }

  // A swing of the pipe outlasts the press that began it. Letting go midway sets
  // shootingDisabledDuringAttack, and the animation stays on until Melee_OneHand sets
  // attackFinished.
  if (isPipe && !firing && !attackFinished) shootingDisabledDuringAttack = true;
  if (isPipe && firing && shootingDisabledDuringAttack) restartMeleeAttack = true;
  const bool swingRunsOn = isPipe && !attackFinished && !restartMeleeAttack;
  if (!firing && !swingRunsOn) {
    shootingDisabledDuringAttack = restartMeleeAttack = false;
    SetShootingAnimationsOff();
    return;
  }

  // With the trigger held, this takes back what Melee_OneHand set, so the swing that follows
  // counts as unfinished in its turn.
  if (isPipe) attackFinished = false;
  anim->SetBool("IsShootingRun", playerMovement->walking);
  anim->SetBool("IsShooting", !playerMovement->walking);
  if (playerMovement->isInJump()) anim->SetTrigger("IsShootingTrigger");
  if (armed_ == weapons::kMinigun) animatorMinigun->SetBool("IsShootingMinigun", true);
}

void PlayerShooting::SetShootingAnimationsOff() {
  anim->SetBool("IsShootingRun", false);
  anim->SetBool("IsShooting", false);
  if (armed_ == weapons::kMinigun) animatorMinigun->SetBool("IsShootingMinigun", false);
}

void PlayerShooting::DisableEffects() {
  const Ref<WeaponEffects> shown = effects();
  // A jet keeps its glow for as long as the trigger is held.
  if (!shown || (sprays() && mapManager::isShootingEnabled)) return;
  shown->LightOff();
  shown->HideLines();
}

void PlayerShooting::GunLight_Off() {
  for (const Ref<WeaponEffects>& each : weaponEffects) {
    if (each) each->LightOff();
  }
}

// The ray sets out from the player's middle, so that what stands between him and the muzzle is hit too. It passes
// through triggers that only mark a place.
std::optional<RayHit> PlayerShooting::Cast(Vec3 direction, LayerMask mask) {
  if (range() <= 0) return {};
  const Vec3 origin = position() - direction * object().localPosition().z;
  std::optional<RayHit> hit = Raycast(origin, direction, reach(), mask, Triggers::kHit);
  if (hit && hit->collider->isTrigger() && !IsWorthAShot(hit->collider->tag())) {
    hit = Raycast(origin, direction, reach(), mask, Triggers::kIgnore);
  }
  // A miss leaves the earlier object in place. Building_Destroy reads it later, so an extra call
  // to Cast can change which building is hurt.
  if (hit) lastHit = hit->object();
  return hit;
}

void PlayerShooting::StepCrosshair() {
  if (isPipe || isGranade || isWatergun) return;
  const std::optional<RayHit> hit = Cast(object().forward(), shootableMask);
  const std::string_view tag = hit ? hit->collider->tag() : kUntagged;
  const Ref<Camera> cameraMain = Camera::Main();
  // A building draws the crosshair for the rocket launcher alone, because Hit does no damage to
  // buildings.
  if (cameraMain && (IsEnemy(tag) || (tag == tags::kBuilding && armed_ == weapons::kRocketLauncher))) {
    Enable_Crosshair();
    crosshair->Get<Rect>()->SetScreenPosition(Vec2(cameraMain->WorldToScreen(hit->point)));
  } else {
    Disable_Crosshair();
  }
}

void PlayerShooting::Enable_Crosshair() {
  // StepCrosshair calls this on every frame with an enemy in the sights. The exchange lets only
  // the first of them through, so the aim begins once; Disable_Crosshair ends it in the same way.
  if (std::exchange(isCrossActive, true)) return;
  crosshair->object().Show();
  crosshair->BeginAim();
}

void PlayerShooting::Disable_Crosshair() {
  if (!std::exchange(isCrossActive, false)) return;
  crosshair->object().Hide();
  crosshair->EndAim();
}

void PlayerShooting::ShowShot() {
  // Starts two waits at once: the one until the next bullet and the shorter one until StepTrigger
  // puts the flash out. The armed weapon must have effects here, as they are used without a check.
  timer = 0;
  gunAudio->PlayOneShot(effects()->sound);
  effects()->Flash();
  crosshair->Pulse();
  crosshair->SetFocusColor(isAcidgun ? acidFocusColor : focusColor);
}

void PlayerShooting::Shoot() {
  if (mapManager::Instance->isMultiplayerGamplay && !Prefs::Has("Multiplayer_Tutorial_Weapon_Select_Img")) {
    tutorialManager::Instance->MultiplayerTutorialWeaponSelect();
  }
  ShowShot();

  WeaponEffects& muzzle = *effects();
  Vec3 direction = object().forward();
  for (int ray = 0; ray < muzzle.rayCount(); ++ray) {
    // The direction carries over from ray to ray, so each pellet is turned from the one before it
    // and not from the barrel.
    direction = Scatter(direction, ray, muzzle.rayCount());
    const std::optional<RayHit> hit = Cast(direction, shootableMask);
    // False for a wall, a building or a townsman: the tracer is then drawn to full range, and the
    // sparks mark the point that was hit.
    const bool struck = hit && Hit(*hit);
    if (sprays()) continue;
    muzzle.ShowLine(ray, struck ? hit->point : position() + direction * range());
    // A zombie or a bot shows its own hit; a truck shows nothing of its own, so it sparks as a wall does.
    if (hit && !(struck && IsActor(hit->collider->tag()))) {
      impactParticles->object().SetPose(hit->point, LookRotation(hit->normal));
      impactParticles->Restart();
    }
  }
}

Vec3 PlayerShooting::Scatter(Vec3 direction, int ray, int rayCount) const {
  Vec2 turn(0);  // degrees, sideways and up or down
  if (armed_ == weapons::kShotgun) {
    // A quarter of the pellets go to each quadrant.
    const int half = rayCount / 2, quarter = rayCount / 4;
    // With 8 pellets, half is 4 and quarter is 2: rays 0, 1, 4 and 5 turn one way, 2, 3, 6 and 7
    // the other, and the vertical sign flips at ray 4.
    const bool rightwards = ray < quarter || (ray >= half && ray < half + quarter);
    turn.y = Random().Range(0.f, ray < half ? kPelletScatter : -kPelletScatter);
    turn.x = Random().Range(0.f, rightwards ? kPelletScatter : -kPelletScatter);
  } else if ((armed_ == weapons::kSubmachineGun || armed_ == weapons::kAssaultRifle) &&
             swipeButtons.burstTimer() > kSteadySeconds) {
    const float rate = armed_ == weapons::kSubmachineGun ? kSubmachineGunSpreadRate : kRifleSpreadRate;
    // After 2.5 seconds of fire the submachine gun strays by up to (2.5 - 1.5) * 1.5 = 1.5 degrees
    // and the rifle by 1. The rifle reaches the limit of 2 degrees at 3.5 seconds.
    const float spread = std::min((swipeButtons.burstTimer() - kSteadySeconds) * rate, kWidestSpread);
    turn.x = Random().Range(-spread, spread);
    turn.y = Random().Range(-spread, spread);
  }
  return AngleAxis(turn.x, object().up()) * AngleAxis(turn.y, object().right()) * direction;
}

bool PlayerShooting::Hit(const RayHit& hit) {
  const Object& target = hit.collider->object();
  const std::string_view tag = target.tag();
  if (tags::IsZombie(tag) || (tags::IsBot(tag) && !mapManager::Instance->isMultiplayerCoOp)) {
    HurtActor(hit, kShotPush);
  } else if (tag == tags::kZombieVehicle) {
    HurtVehicle(target);
  } else if (tag == tags::kGrenade) {
    SetOffEnemyGrenade(target);
  } else if (tag == tags::kHospitalGlass && isAcidgun) {
    if (const Ref<hospital_glass> glass = target.GetInParents<hospital_glass>()) glass->CountShootsOnGlass();
  } else {
    // Whatever the branches above refuse ends here: walls, townsmen, bots in co-op, and hospital
    // glass hit by anything but the acid gun. The vector points from the player to the target.
    CivilMovement::Startle(hit.collider->owner(), target.position() - position());
    return false;
  }
  return true;
}

bool PlayerShooting::HurtActor(const RayHit& hit, float push) {
  const Ref<BaseHealth> health = hit.collider->Get<BaseHealth>();
  if (!health) return false;
  // The push comes before the damage because Push leaves the dead alone; in the other order a
  // killing shot might not knock its victim back.
  Push(*health, hit, object().forward() * push);
  health->TakeDamage(damagePerShot, attacker().tag(), attacker(), weapons::Of(armed_).weaponName, hit.point, true);
  return true;
}

bool PlayerShooting::HurtVehicle(const Object& target) {
  const Ref<ZombieVehicleDamage> vehicle = target.Get<ZombieVehicleDamage>();
  if (vehicle) vehicle->TakeDamage(damagePerShot, attacker().tag());
  return vehicle;
}

void PlayerShooting::Melee_OneHand() {
  // The swing is closed before the check for the pipe, so that changing weapons in the middle of
  // one does not leave it unfinished.
  attackFinished = true;
  shootingDisabledDuringAttack = restartMeleeAttack = false;
  if (!isPipe) return;

  const std::optional<RayHit> hit = Cast(object().forward(), hitMask);
  // Whatever is nearer takes the blow, a wall or a townsman too, not what stands behind them.
  const std::optional<RayHit> first = Cast(object().forward(), shootableMask);
  // Owners are compared and not colliders, since the two masks may meet different colliders of the
  // same body.
  const bool reached = hit && first && &first->collider->owner() == &hit->collider->owner();
  const std::string_view tag = reached ? hit->collider->tag() : kUntagged;
  if (!IsEnemy(tag)) {
    const bool person = first && first->collider->owner().IsOnLayer(layers::kCivilians);
    if (person) CivilMovement::Startle(first->collider->owner(), object().forward());
    gunAudio->PlayOneShot(person ? gunClip_pipe_hit : gunClip_pipe_woosh);
  } else if (tag == tags::kGrenade) {
    SetOffEnemyGrenade(hit->collider->object());
  } else if (IsActor(tag) ? HurtActor(*hit, kPipePush) : HurtVehicle(hit->collider->object())) {
    gunAudio->PlayOneShot(gunClip_pipe_hit);
  }
}

void PlayerShooting::Event_RPG() {
  // This shot does not pass through StepTrigger, so the weapon and its ammunition are checked
  // again here. The player may have changed weapons since the animation began.
  if (armed_ != weapons::kRocketLauncher || ammoCurrent <= 0) return;
  Ammo_Counter();
  ShowShot();
  const Object& gunPos = effects()->object();
  PlayEffect(cannonFlashTemplate, gunPos.position(), gunPos.rotation(), handTransform);

  const std::optional<RayHit> hit = Cast(object().forward(), shootableMask);
  // A rocket that meets nothing bursts at the end of its range, and its blast is applied there all
  // the same.
  const Vec3 end = hit ? hit->point : position() + object().forward() * range();
  effects()->ShowLine(0, end);
  PlayEffect(explosionTemplate, end, kNoRotation);
  AttackTools::ApplyExplosiveDamage(attacker(), attacker().tag(), end, damagePerShot, weapons::kRocketName,
                                    AttackTools::kFullDamageRadius, kRocketRadius, hitMask, attacker());
}

void PlayerShooting::Spawn_Granade() {
  // Puts a fresh grenade in the hand, as a child of handTransform. Start_Throwing calls this once
  // the old one has been let go.
  Instantiate(granadeTemplate, granadeHandPos->position(), granadeHandPos->rotation(), handTransform);
}

// Uses the rocket's own damage, whatever weapon is armed by the time this is called.
void PlayerShooting::Building_Destroy() { HurtBuilding(lastHit, damageOf(weapons::kRocketLauncher)); }

void PlayerShooting::Building_Destroy_Granade(Ref<Object> other) { HurtBuilding(other, damagePerShot); }

}  // namespace rb
