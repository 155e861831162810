/*
 * Takes a grenade from lit fuse to explosion. Start_Flame plays the flame and sounds,
 * Start_Throwing detaches and launches the grenade, and OnFrame detonates it once its time is up.
 * The time counts from the throw, not from the flame, and stands still during a pause.
 */
#include "enemies/grenade/enemy_throw_granade.h"

#include "core/damage/attack_tools.h"
#include "core/effects.h"
#include "core/layers.h"
#include "enemies/grenade/blast_shake.h"
#include "enemies/surroundings.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kCos45 = 0.70710677f;

}  // namespace

void EnemyThrowGranade::Describe(Schema<EnemyThrowGranade>& type) {
  type.Field("flameParticles", &EnemyThrowGranade::flameParticles)
      .Field("exploParticles", &EnemyThrowGranade::exploParticles)
      .Field("fuseSound", &EnemyThrowGranade::fuseSound)
      .Field("igniteSound", &EnemyThrowGranade::igniteSound)
      .Field("timeToDetonation", &EnemyThrowGranade::timeToDetonation)
      .Field("damage", &EnemyThrowGranade::damage)
      .Field("radius", &EnemyThrowGranade::radius)
      .Shown("timer", &EnemyThrowGranade::timer)
      .Shown("isDestroyed", &EnemyThrowGranade::isDestroyed)
      .Operation("EnableShakeCameraEffect", &EnemyThrowGranade::EnableShakeCameraEffect);
}

void EnemyThrowGranade::OnCreate() {
  using namespace layers;
  shootableMask = LayerMask::Of({kShootable, kShootableBuilding, kZombieVehicle, kPlayerShootable});
  // Outside co-op the blast also covers the layers of bots, the player and the player's car.
  if (!enemies::InCoOp()) shootableMask = shootableMask | LayerMask::Of({kBot, kPlayer, kPlayerCar});
  mapManager::FollowPause(this);
}

void EnemyThrowGranade::Start_Flame() {
  AudioSource& asource = *Get<AudioSource>();
  // A sound in progress means that the fuse is already lit, so a repeated call does not restart
  // it.
  if (asource.isPlaying()) return;
  flameParticles->Play();
  asource.PlayClip(fuseSound);
  asource.PlayOneShot(igniteSound);
}

void EnemyThrowGranade::Start_Throwing(Object& thrower, Vec3 targetPosition, float distance) {
  throwingIndividual = thrower;
  // Stored beside the reference, so that ApplyDamage need not read it from a thrower that may be
  // gone by then.
  throwingIndividualTag = thrower.tag();
  object().SetLayer(layers::kPlayerShootable);
  object().SetParent(nullptr);

  // Speed of each component, level and upward, of a 45 degree throw. With gravity 10 and a level
  // target 20 away it is sqrt(200) * 0.707 = 10, so the flight lasts 2 seconds and covers 20. A
  // height difference is simply added to the distance, and the clamp keeps a target far below from
  // giving the root of a negative number.
  const float speed = std::sqrt(std::max(0.f, targetPosition.y - position().y + distance) * Length(kGravity)) * kCos45;
  Body& rb = *Get<Body>();
  rb.SetKinematic(false);
  rb.SetVelocity((Flat(thrower.forward()) + kUp) * speed);
  Get<BoxCollider>()->SetEnabled(true);
  destroyAfterTimeout = true;
}

void EnemyThrowGranade::OnFrame() {
  if (paused || !destroyAfterTimeout) return;
  timer += Time::delta();
  if (timer > timeToDetonation) DestroyGrenade();
}

void EnemyThrowGranade::DestroyGrenade() {
  // The exchange lets only the first call through, so the damage is dealt once. The damage comes
  // before Destroy because it needs the grenade's position.
  if (std::exchange(isDestroyed, true)) return;
  ApplyDamage();
  ReleaseEffect(*exploParticles);
  Destroy(object());
}

void EnemyThrowGranade::ApplyDamage() {
  AttackTools::ApplyExplosiveDamage(throwingIndividual, throwingIndividualTag, position(), damage, "Grenade",
                                    AttackTools::kFullDamageRadius, radius, shootableMask, nullptr);
}

void EnemyThrowGranade::EnableShakeCameraEffect() {
  // Has to run before the explosion is shown: a BlastShake that finds its flag clear switches
  // itself off in its first late frame.
  if (BlastShake* shake = exploParticles->Get<BlastShake>()) shake->shakesCamera = true;
}

}  // namespace rb
