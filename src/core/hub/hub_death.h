#pragma once

#include "core/hub/hub_duty.h"
#include "platform/ui/sprite.h"

namespace rb {

class Image;
class ImageFade;
class Rect;
class Text;

// What follows the player's death: the banner, the offer to continue, and the reset of the world.
class HubDeath : public HubDuty {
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
  // Two remote switches choose the colour and the words of the video button.
  void StyleVideoButton(bool green, bool saysGet);

  bool isInContinuePanel = false;
  bool deathInMultiplayerSession = false;  // this match's first death has been counted

  Ref<Object> dialog_wasted;
  Ref<Object> continueWastedPanel;

 private:
  Sequence ShowBanner();
  Sequence FinishDeath();
  void Revive();
  void RestorePlayer();
  void StartNextMatch();
  void HideInteriors();

  Ref<Object> continueRVads_button;
  Ref<Rect> saveMeCoins_button;
  Ref<Text> scoreContinue_txt, saveMeContinue_txt;
  Ref<Image> button_wasted_continue;
  Sprite image_continue_green, image_continue_yellow;
  Ref<Object> rv_text_get, rv_text_revive;
  Ref<ImageFade> ImageFade_;
  Ref<Object> afterDeathPos;
  Ref<Object> buildings_metro_survivors, buildings_metro_all, buildings_interior_parent;
};

}  // namespace rb
