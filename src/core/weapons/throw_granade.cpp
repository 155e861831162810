/*
 * Carries one grenade from the hand to its explosion. Start_Flame lights it, Start_Throwing frees
 * it from the hand, launches it and has PlayerShooting spawn the next, and OnFrame then burns the
 * fuse down to DestroyGrenade. The fuse runs only while destroyAfterTimeout is set, which happens
 * at the throw.
 */
#include "core/weapons/throw_granade.h"

#include "core/damage/attack_tools.h"
#include "core/effects.h"
#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/weapons/player_shooting.h"
#include "garage/weapons/weapons_selector.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"

namespace rb {

void throwGranade::Describe(Schema<throwGranade>& type) {
  type.Field("thrust", &throwGranade::thrust)
      .Field("thrustHeight", &throwGranade::thrustHeight)
      .Field("timeToDetonation", &throwGranade::timeToDetonation)
      .Field("radius", &throwGranade::radius)
      .Field("flameParticles", &throwGranade::flameParticles)
      .Field("exploParticles", &throwGranade::exploParticles)
      .Field("fuseSound", &throwGranade::fuseSound)
      .Field("igniteSound", &throwGranade::igniteSound)
      .Shown("timer", &throwGranade::timer);
}

void throwGranade::OnCreate() {
  // The newest grenade takes over Instance, so one in flight is no longer reached through it.
  Instance = this;
  shootableMask = LayerMask::Of({layers::kPlayer, layers::kPlayerCar, layers::kShootable, layers::kShootableBuilding,
                                 layers::kZombieVehicle, layers::kPlayerShootable});
  // In co-op the bots are left out of the blast.
  if (!mapManager::Instance->isMultiplayerCoOp) shootableMask = shootableMask | LayerMask::Of({layers::kBot});
  mapManager::OnPause.Add(this, [this] { paused = true; });
  mapManager::OnResume.Add(this, [this] { paused = false; });
}

// Not at creation: the throw that made this grenade has yet to count the one before it as spent.
void throwGranade::OnStart() {
  playerTrans = mapManager::Instance->playerTransformPos;
  weaponsSelector::Instance->Update_Weapon8(object());
  damage = PlayerShooting::Instance->damageOf(weapons::kGrenade);
}

void throwGranade::OnFrame() {
  if (paused || !destroyAfterTimeout) return;
  timer += Time::delta();
  if (timer > timeToDetonation) DestroyGrenade();
}

void throwGranade::Start_Flame() {
  AudioSource& asource = *Get<AudioSource>();
  // The fuse sound started below marks a grenade that is already lit, so lighting it twice changes
  // nothing.
  if (asource.isPlaying()) return;
  asource.PlayOneShot(igniteSound);
  flameParticles->Play();
  asource.PlayClip(fuseSound);
}

void throwGranade::Start_Throwing() {
  const Vec3 ahead = mapManager::Instance->playerTransformPos->forward();
  object().SetParent(nullptr);
  object().SetLayer(layers::kPlayerShootable);
  Get<BoxCollider>()->SetEnabled(true);
  // The body must stop being kinematic before the impulse, which would otherwise have no effect.
  Body& rb = *Get<Body>();
  rb.SetKinematic(false);
  // Only the horizontal part of the player's heading counts; the upward impulse is the same
  // wherever he looks.
  rb.AddImpulse({ahead.x * thrust, thrustHeight, ahead.z * thrust});
  PlayerShooting::Instance->Spawn_Granade();
  destroyAfterTimeout = true;
}

void throwGranade::Put_Out() {
  if (destroyAfterTimeout) return;
  Get<AudioSource>()->Stop();
  flameParticles->Stop();
}

void throwGranade::DestroyGrenade() {
  // The blast's mask includes the layer of thrown grenades, this one among them. With the flag set
  // before ApplyDamage, a blast that leads back here ends at once.
  if (std::exchange(isDestroyed, true)) return;
  destroyAfterTimeout = false;
  // The particles are released before the object is destroyed, so that the explosion can outlast
  // the grenade.
  Detach_Particles();
  ApplyDamage();
  Destroy(object());
}

void throwGranade::ApplyDamage() {
  AttackTools::ApplyExplosiveDamage(playerTrans, playerTrans->tag(), position(), damage, weapons::kGrenadeName,
                                    AttackTools::kFullDamageRadius, radius, shootableMask, nullptr);
}

void throwGranade::Detach_Particles() { ReleaseEffect(*exploParticles); }

}  // namespace rb
