#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace rb {

// Takes the menu's character out of his rest pose.
class animationBiker : public Component {
 private:
  void OnStart() override;
};

// The menu's character fidgets while he waits and, kept waiting for long enough, drops dead.
class animBikerMenu : public Component {
 public:
  static void Describe(Schema<animBikerMenu>& type);
  static inline Ref<animBikerMenu> Instance;

  // Both end the fidgeting.
  void PlaySalute();
  void PlayDeathFalling();

  void PlayIdleAfterWatch() { FadeTo("idleafterwatch"); }
  void PlayCrossArmsIdle() { FadeTo("crossedarms"); }
  void PlayCheckWatch() { FadeTo("checkwatch"); }
  void PlayCrossArmsHigh() { FadeTo("crossarmshigh"); }

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void RandomAnims();
  void FadeTo(std::string_view state);

  Ref<Object> particleExplo;
  int counterTimer = 0;  // fidgets so far
};

}  // namespace rb
