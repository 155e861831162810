#pragma once

#include "platform/scene/component.h"

namespace rb {

// What follows the player's death: the banner, the offer to continue, and the reset of the world.
class HubDeath : public Component {
 public:
  static void Describe(Schema<HubDeath>& type);

  static inline bool isWastedAdPlaying = false;

  void PlayerDeath_UI_Off();
  void Open_Continue_Panel();
  void Exit_Continue_Panel();
  void ShowRewardedAd_Continue();
  void ContinueAfterAd();
  void ContinueAfter_SaveMe_Coins();
  void Start_Wasted_Finish();
  void ContinueAfterDeath_NoRestart();
  void SetInitialGameSetting();
  void CloseDialogsOnMultiplayerEnd();
  void ImageFade_Unfade();

  bool isInContinuePanel = false;
  bool deathInMultiplayerSession = false;  // this match's first death has been counted

  Ref<Object> dialog_wasted;
  Ref<Object> continueWastedPanel;
};

}  // namespace rb
