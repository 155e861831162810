/*
 * Keeps the pets' carrier on the player and runs the dogs out to a zombie and back. Trigger events
 * and MoveBackDogsWhenDeath just set flags on each dog; OnFrame then moves the dogs step by step
 * until the flags clear themselves. The petsActive and dogsActive flags of petSelector decide how
 * much of this runs.
 */
#include "garage/pets/pet_rotation.h"

#include "core/player/player_movement.h"
#include "core/tags.h"
#include "garage/cars/car_selector.h"
#include "garage/pets/pet_selector.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kTurnRate = 300;  // degrees a second

}  // namespace

void petRotation::Dog::Describe(Schema<Dog>& type) {
  type.Field("animator", &Dog::animator).Field("stopDistance", &Dog::stopDistance);
}

void petRotation::Describe(Schema<petRotation>& type) {
  type.Field("player15", &petRotation::player15)
      .Field("allPetsObj", &petRotation::allPetsObj)
      .Field("cats", &petRotation::cats)
      .Field("dogs", &petRotation::dogs)
      .Field("pig1", &petRotation::pig1)
      .Field("speed", &petRotation::speed);
}

void petRotation::OnCreate() { Instance = this; }

void petRotation::OnStart() {
  Check_Vehicle();
  // Taken before any dog has moved, since this is the pose that MoveDog brings it back to.
  for (Dog& dog : dogs) dog.place = dog.animator->object().localPose();
}

void petRotation::Check_Vehicle() { allPetsObj->SetActive(carSelector::Instance->isCharacterActive); }

void petRotation::OnFrame() {
  if (!petSelector::petsActive) return;
  const Pose player = player15->DrawnPose();
  // Takes the heading alone from the player, so the pets stay level if he tilts. The half turn
  // makes a heading of 90 into 270.
  object().SetPose(player.position, Euler(0, EulerAngles(player.rotation).y + 180, 0));
  if (!carSelector::Instance->isCharacterActive) return;

  const PlayerMovement& movement = *PlayerMovement::Instance;
  const Dog& leader = dogs.front();
  const bool chasing = petSelector::dogsActive && (leader.doOnceApproach || leader.doOnceReturn);
  movement.walking || movement.turningPets || chasing ? Set_Run_Anim() : Set_Idle_Anim();
  if (!petSelector::dogsActive) return;
  // Keeps the target at the leader's height, so that the leader runs level whatever the height of
  // the zombie's origin.
  touchedTransform.y = leader.animator->position().y;
  for (Dog& dog : dogs) MoveDog(dog);
}

// The way out is in world space, as the target stays put; the way back is in the carrier's space,
// as home moves with the player. At speed 1.5 a frame of 0.02 s gives a step of 0.03.
void petRotation::MoveDog(Dog& dog) {
  Object& body = dog.animator->object();
  const float step = speed * Time::delta();
  if (dog.doOnceApproach) {
    body.SetPosition(MoveTowards(body.position(), touchedTransform, step));
    const Vec3 way = touchedTransform - body.position();
    // A zero vector has no direction to turn to.
    if (way != Vec3(0)) body.SetRotation(RotateTowards(body.rotation(), LookRotation(way), kTurnRate * Time::delta()));
    dog.doOnceApproach = Length(way) > dog.stopDistance;
  }
  if (dog.doOnceReturn) {
    body.SetLocalPosition(MoveTowards(body.localPosition(), dog.place.position, step));
    body.SetLocalRotation(dog.place.rotation);
    // Relies on MoveTowards landing exactly on its target.
    dog.doOnceReturn = body.localPosition() != dog.place.position;
  }
}

void petRotation::OnTriggerEnter(Collider& other) {
  // A new zombie is ignored until the leader is home again.
  if (!petSelector::dogsActive || !tags::IsZombie(other.tag()) || dogs.front().doOnceReturn) return;
  touchedTransform = other.position();
  for (Dog& dog : dogs) dog.doOnceApproach = true;
}

void petRotation::OnTriggerExit(Collider& other) {
  if (tags::IsZombie(other.tag())) MoveBackDogsWhenDeath();
}

void petRotation::MoveBackDogsWhenDeath() {
  if (!petSelector::dogsActive) return;
  for (Dog& dog : dogs) {
    // Both flags must not be set together, or MoveDog would pull the dog both ways in one frame.
    dog.doOnceApproach = false;
    dog.doOnceReturn = true;
  }
}

void petRotation::SetIdle(bool idle) {
  // OnFrame asks every frame, so the animators are written on a change alone. The flag starts as
  // running, so the first request to idle gets through.
  if (std::exchange(doOnce, idle) == idle) return;
  const auto set = [idle](Animator& pet, const char* run, const char* eat) {
    if (!pet.object().activeSelf()) return;
    pet.SetBool(run, !idle);
    pet.SetBool(eat, idle);
  };
  for (const Ref<Animator>& cat : cats) set(*cat, "DoRunBool", "DoEatBool");
  for (const Dog& dog : dogs) set(*dog.animator, "DoRun", "DoEat");
  set(*pig1, "DoRunPig", "DoEatPig");
}

void petRotation::Set_Bark_Anim() {
  for (const Dog& dog : dogs) {
    if (dog.animator->object().activeSelf()) dog.animator->SetTrigger("DoBark");
  }
}

}  // namespace rb
