#pragma once

#include <cstdint>

#include "world/story_walk.h"

#include "platform/scene/component.h"

namespace rb {

class Animator;
class NavAgent;
class SphereCollider;
class Text;

// The camp's leader: found once, then he keeps a counter and buys the farm's food for coins.
class SurvivorController : public Component {
 public:
  static void Describe(Schema<SurvivorController>& type);

  void SwapFoodForMoney();
  void Check_Price();
  void Pause();
  void Resume();

  int barterPrice = 50;  // coins for one food
  int64_t rc_barter_price_long = 0;
  bool paused = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider&) override { lastFrame = Time::frame(); }

  void Touched();
  void OpenBarter();
  // Fills the barter panel from the food in hand. False when there is none to trade.
  bool ShowOffer();
  // His trigger and marker move out in front of his counter, where customers stand.
  void SetUpAtCounter();
  void SetSpeed(float speed);
  void SetStatic();
  bool foundAlready() const;

  Ref<NavAgent> nav;
  Ref<Animator> animMove;
  Ref<SphereCollider> trigger;
  StoryWalk walk;
  Ref<Object> targetLocation;
  float rotationSpeed = 5;
  Ref<Object> dialogNotificator;
  Ref<Object> barterButton;
  Ref<Text> foodText, moneyText;
  int lastFrame = -1;
};

}  // namespace rb
