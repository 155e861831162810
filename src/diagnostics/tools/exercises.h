#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

class AchievementController;
class NavAgent;

// Holds a jointed figure stiff until something enters the trigger, and then lets it fall apart.
class ragdoll_test : public Component {
 public:
  static void Describe(Schema<ragdoll_test>& type);

  void EnableRagdoll(bool active);

 private:
  void OnStart() override { EnableRagdoll(false); }
  void OnTriggerEnter(Collider& other) override;

  Ref<Object> zombie;
};

// Completes an achievement, with its notification and reward, when anything enters the trigger.
class TestCompleteAchievement : public Component {
 public:
  static void Describe(Schema<TestCompleteAchievement>& type);

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<AchievementController> ac;
};

// Reveals an achievement when anything enters the trigger.
class TestDiscoverAchievement : public Component {
 public:
  static void Describe(Schema<TestDiscoverAchievement>& type);

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<AchievementController> ac;
};

// Sends its agent to one point without letting it turn, then lets it turn, then sends it to another.
class TestMovement : public Component {
 public:
  static void Describe(Schema<TestMovement>& type);

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<NavAgent> navAgent;
  Ref<Object> point2;
  Ref<Object> point3;
  float timer = 0;  // seconds since the last step
  int status = 0;   // steps taken
};

// Declares the player to be on foot shortly after the start, for a scene with no hub to do it.
class test_scene : public Component {
 public:
  static void Describe(Schema<test_scene>& type);

 private:
  void OnStart() override;
  Sequence PutOnFoot();

  std::string LevelName;
};

}  // namespace rb
