#include "core/hub/hub_death.h"

#include "platform/scene/schema.h"

namespace rb {

void HubDeath::Describe(Schema<HubDeath>& type) {
  type.Static("isWastedAdPlaying", isWastedAdPlaying)
      .Shown("isInContinuePanel", &HubDeath::isInContinuePanel)
      .Shown("deathInMultiplayerSession", &HubDeath::deathInMultiplayerSession)
      .Optional("dialog_wasted", &HubDeath::dialog_wasted)
      .Optional("continueWastedPanel", &HubDeath::continueWastedPanel)
      .Operation("PlayerDeath_UI_Off", &HubDeath::PlayerDeath_UI_Off)
      .Operation("Open_Continue_Panel", &HubDeath::Open_Continue_Panel)
      .Operation("Exit_Continue_Panel", &HubDeath::Exit_Continue_Panel)
      .Operation("ShowRewardedAd_Continue", &HubDeath::ShowRewardedAd_Continue)
      .Operation("ContinueAfterAd", &HubDeath::ContinueAfterAd)
      .Operation("ContinueAfter_SaveMe_Coins", &HubDeath::ContinueAfter_SaveMe_Coins)
      .Operation("Start_Wasted_Finish", &HubDeath::Start_Wasted_Finish)
      .Operation("ContinueAfterDeath_NoRestart", &HubDeath::ContinueAfterDeath_NoRestart)
      .Operation("SetInitialGameSetting", &HubDeath::SetInitialGameSetting)
      .Operation("CloseDialogsOnMultiplayerEnd", &HubDeath::CloseDialogsOnMultiplayerEnd)
      .Operation("ImageFade_Unfade", &HubDeath::ImageFade_Unfade);
}

void HubDeath::PlayerDeath_UI_Off() {}            // TODO(#4)
void HubDeath::Open_Continue_Panel() {}           // TODO(#4)
void HubDeath::Exit_Continue_Panel() {}           // TODO(#4)
void HubDeath::ShowRewardedAd_Continue() {}       // TODO(#4)
void HubDeath::ContinueAfterAd() {}               // TODO(#4)
void HubDeath::ContinueAfter_SaveMe_Coins() {}    // TODO(#4)
void HubDeath::Start_Wasted_Finish() {}           // TODO(#4)
void HubDeath::ContinueAfterDeath_NoRestart() {}  // TODO(#4)
void HubDeath::SetInitialGameSetting() {}         // TODO(#4)
void HubDeath::CloseDialogsOnMultiplayerEnd() {}  // TODO(#4)
void HubDeath::ImageFade_Unfade() {}              // TODO(#4)

}  // namespace rb
