#pragma once

#include <array>

#include "platform/scene/component.h"

namespace rb {

class Animator;

// The carrier on which the pets stand. It follows the player, and sends the dogs at a zombie that enters its trigger.
class petRotation : public Component {
 public:
  static void Describe(Schema<petRotation>& type);
  static inline Ref<petRotation> Instance;

  // The pets show only while the player is on foot.
  void Check_Vehicle();
  void PetsInSubway() { allPetsObj->Hide(); }
  void PetsExitSubway() { allPetsObj->Show(); }
  void Set_Bark_Anim();
  void MoveBackDogsWhenDeath();

 private:
  struct Dog {
    static void Describe(Schema<Dog>& type);

    Ref<Animator> animator;
    float stopDistance = 1;

    Pose place;  // on the carrier
    bool doOnceApproach = false;
    bool doOnceReturn = false;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void Set_Run_Anim() { SetIdle(false); }
  void Set_Idle_Anim() { SetIdle(true); }
  void SetIdle(bool idle);
  void MoveDog(Dog& dog);

  Ref<Object> player15;
  Ref<Object> allPetsObj;
  std::array<Ref<Animator>, 2> cats;
  std::array<Dog, 4> dogs;  // the first leads: the others keep to its height and its gait
  Ref<Animator> pig1;
  float speed = 1.5f;  // of the dogs, units a second

  Vec3 touchedTransform{0};  // where the zombie stood
  bool doOnce = false;       // the pets are idling
};

}  // namespace rb
