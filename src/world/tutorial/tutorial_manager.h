#pragma once

#include "platform/scene/component.h"

namespace rb {

// The City tutorial and the match tutorial. The rest of the game reports the player's steps to it.
class tutorialManager : public Component {
 public:
  static void Describe(Schema<tutorialManager>& type);
  static inline Ref<tutorialManager> Instance;

  void Tutorial_EndDiscussionSurvivor();
  void Tutorial_EnterCar();
  void Tutorial_EnterCarOff();
  void Tutorial_EnterCar_Done();
  void Arrow_SafeHouse_Start();
  void Tutorial_SelectCar();
  void Tutorial_Map();

  void MultiplayerTutorialWeaponSelect();
  void FinishMultiplayerTutorialIfNotFinishedYet();

 private:
  void OnCreate() override;
};

}  // namespace rb
