/*
 * Runs a figure on the road from its creation to its removal. Each frame it walks along its
 * heading, turns back at the verges and is removed once it is too far from the player along x. A
 * hit by the car goes through OnContactEnter to PerformCrashDemolishion, which pays, plays the
 * death and sets the time of removal, and then to FlyOff, which throws the body. Two flags hold
 * the state: one ends the walking, the other lets a figure be smashed only once.
 */
#include "vehicles/road/move_object.h"

#include "core/score/score_manager.h"
#include "core/score/update_indicator.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/scene/schema.h"
#include "vehicles/demolition/desert_run.h"
#include "vehicles/demolition/manager.h"
#include "vehicles/road/endless_road.h"

namespace rb {
namespace {

constexpr float kWalkSpeed = 2;  // units a second
constexpr float kOffRoadHeight = 0.05f;
// Limits on behindPlayer, which is kept from -320 to 30: a figure at 31 or at -321 is removed.
constexpr float kMostBehind = 30, kMostAhead = 320;
constexpr float kIdleSoundPeriod = 1.5f;  // seconds
constexpr float kCorpseSeconds = 1.5f;
constexpr float kSinkingSeconds = 2;

// A body flies a little faster than the car that hit it, so that the player sees it go. Units a second.
constexpr float kThrowAhead = 5, kThrowUp = 8, kThrowAside = 4;
constexpr float kTumble = 9;  // radians a second

}  // namespace

void MoveObject::Describe(Schema<MoveObject>& type) {
  type.Field("car", &MoveObject::car)
      .Field("switchLine", &MoveObject::switchLine)
      .Field("sameDirection", &MoveObject::sameDirection)
      .Field("verges", &MoveObject::verges)
      .Field("enemyAudio", &MoveObject::enemyAudio)
      .Field("idleClips", &MoveObject::idleClips)
      .Field("deathClip", &MoveObject::deathClip)
      .Field("carHitClip", &MoveObject::carHitClip)
      .Field("bloodParticles", &MoveObject::bloodParticles)
      .Field("anim", &MoveObject::anim)
      .Field("capsuleCollider", &MoveObject::capsuleCollider)
      .Shown("collisionStopEverything", &MoveObject::collisionStopEverything)
      .Shown("behindPlayer", &MoveObject::behindPlayer)
      .Shown("startPos", &MoveObject::startPos);
}

void MoveObject::OnCreate() { CallEvery("Random_Idle_Audio", 0, kIdleSoundPeriod, &MoveObject::Random_Idle_Audio); }

void MoveObject::OnStart() {
  if (car && !sameDirection) object().Rotate({0, 90, 0});
}

void MoveObject::OnFrame() {
  if (!collisionStopEverything) {
    // Lifted or sunk by 0.05 counts as knocked off the road, which removes it without pay. The
    // walk below still runs in this frame and stops from the next.
    if (std::abs(position().y) >= kOffRoadHeight) {
      collisionStopEverything = true;
      anim->SetEnabled(false);
      Destroy(object(), kCorpseSeconds);
    }
    if (car) Walk();
  }
  behindPlayer = position().x - road::PlayerX();
  if (behindPlayer > kMostBehind || behindPlayer < -kMostAhead) Destroy(object());
}

void MoveObject::Walk() {
  const Vec3 heading = object().forward();
  object().Move(heading * (kWalkSpeed * Time::delta()));
  // The heading is tested first, so that a figure still beyond the verge but already walking back
  // is not turned again on every frame.
  const bool leaving = heading.z < 0 ? position().z < verges.x : position().z > verges.y;
  // A yaw of 30 becomes 150, which reverses the motion along z and keeps that along x.
  if (leaving) object().SetRotation(Euler(0, 180 - object().eulerAngles().y, 0));
}

void MoveObject::OnContactEnter(const Contact& contact) {
  // The flag is tested here too, because a later contact must not throw the body a second time.
  if (!switchLine || !contact.other.HasTag(tags::kCar) || stopMultipleCrashDemolishion) return;
  PerformCrashDemolishion();
  if (const Ref<Body> hitBy = contact.other.Get<Body>()) FlyOff(*hitBy);
}

void MoveObject::FlyOff(const Body& hitBy) {
  Body& body = *Get<Body>();
  // Away from the car: a figure at z 1 hit by a car at z 3 gets -1 and flies towards lower z.
  const float side = position().z < hitBy.position().z ? -1 : 1;
  // A kinematic body takes no velocity, so this has to come before the two calls below.
  body.SetKinematic(false);
  // The road runs towards negative x, so ahead is minus. The speed aside comes out between 2 and
  // 6.
  body.SetVelocity(hitBy.velocity() + Vec3(-kThrowAhead, kThrowUp, side * kThrowAside * Random().Range(0.5f, 1.5f)));
  body.SetAngularVelocity(Random().OnSphere() * kTumble);
}

void MoveObject::PerformCrashDemolishion() {
  if (std::exchange(stopMultipleCrashDemolishion, true)) return;
  DesertRun& run = *Manager::Instance->run;
  ScoreManager::Instance->Earn(run.Int_demolition_points);
  UpdateIndicator::Instance->ShowMoneyUpdate(fmt::format("+{}", run.Int_demolition_points));
  run.AddPoints_Demolishion();

  // This also ends the height test in OnFrame, which would otherwise switch the animator off as
  // the body flies up and cut its death short.
  collisionStopEverything = true;
  TakeDamageCar();
  Death();
  Destroy(object(), kCorpseSeconds);
}

void MoveObject::TakeDamageCar() {
  // The death clip uses the same source, and the next idle sound would break in on it.
  CancelCalls("Random_Idle_Audio");
  enemyAudio->PlayOneShot(carHitClip);
  bloodParticles->Show();
}

void MoveObject::Death() {
  // As a trigger the body no longer blocks what it touches.
  capsuleCollider->SetTrigger(true);
  anim->SetTrigger("Dead");
  enemyAudio->loop = false;
  enemyAudio->PlayClip(Random().Pick(deathClip));
}

void MoveObject::StartSinking() { Destroy(object(), kSinkingSeconds); }

void MoveObject::Random_Idle_Audio() { enemyAudio->PlayClip(Random().Pick(idleClips)); }

// Measured afresh: the car may have moved since this object's last frame.
void MoveObject::ResetPos_FloatingPrecision_Cars() {
  startPos = position();
  behindPlayer = position().x - road::PlayerX();
  // The car's own x becomes the origin: with the car at -480, a figure at -500 moves to -20.
  object().SetPosition({behindPlayer, position().y, position().z});
}

void deleteParticles::OnStart() { Destroy(object(), 1); }

}  // namespace rb
