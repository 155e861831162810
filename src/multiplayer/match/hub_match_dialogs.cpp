/*
 * Shows and hides the dialogs of the two match modes and does what goes with each: a sound, a
 * report to analytics, and pausing or resuming the world. Opening pauses and closing resumes,
 * except for the cooldown, so the two halves of a pair must be changed together. The closing
 * methods of the search, the wave, both rankings and the car unlock first ask Close whether the
 * dialog was showing; if not, they neither click nor let a paused world run. Apart from the
 * scene's objects, the only state is one saved key.
 */
#include "multiplayer/match/hub_match_dialogs.h"

#include "core/hub/hub_hud.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "enemies/music/combat_music_activator.h"
#include "garage/cars/car_selector.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "services/ads/city_ads.h"
#include "services/analytics/city_analytics.h"
#include "services/social/review_prompt.h"
#include "vehicles/car/vehicle_control.h"
#include "world/metro/enter_subway.h"

namespace rb {
namespace {

// Only the presence of this key is tested, so the text stored under it does not matter.
constexpr std::string_view kArrowShownKey = "MultiplayerPlayAgainArrowDisplayed";

// Closes the dialog when it shows; says whether it did.
bool Close(Object& dialog) {
  if (!dialog.active()) return false;
  dialog.Hide();
  return true;
}

// Hidden first, so that Show is a real change even when the effect was left on by the last offer.
void Replay(Object& effect) {
  effect.Hide();
  effect.Show();
}

}  // namespace

// The methods below use their dialogs without a test for null, so the scene has to supply them.
void HubMatchDialogs::Describe(Schema<HubMatchDialogs>& type) {
  type.Field("dialog_searchingForUsers", &HubMatchDialogs::dialog_searchingForUsers)
      .Field("dialog_wave", &HubMatchDialogs::dialog_wave)
      .Field("dialog_cooldown", &HubMatchDialogs::dialog_cooldown)
      .Field("dialog_multiplayerEndRanking", &HubMatchDialogs::dialog_multiplayerEndRanking)
      .Field("dialog_multiplayerCoOpEndRanking", &HubMatchDialogs::dialog_multiplayerCoOpEndRanking)
      .Field("dialog_multiplayerGunOffer", &HubMatchDialogs::dialog_multiplayerGunOffer)
      .Field("dialog_multiplayerUnlockCar", &HubMatchDialogs::dialog_multiplayerUnlockCar)
      .Field("dialog_connection_lost", &HubMatchDialogs::dialog_connection_lost)
      .Field("multiplayerPlayAgainArrow", &HubMatchDialogs::multiplayerPlayAgainArrow)
      .Field("multiplayerGunOfferBlowEffect", &HubMatchDialogs::multiplayerGunOfferBlowEffect)
      .Field("multiplayerGunOfferBlowEffectSparks", &HubMatchDialogs::multiplayerGunOfferBlowEffectSparks)
      .Operation("Dialog_SearchingForUsers", &HubMatchDialogs::Dialog_SearchingForUsers)
      .Operation("Exit_Dialog_SearchingForUsers", &HubMatchDialogs::Exit_Dialog_SearchingForUsers)
      .Operation("Dialog_Wave", &HubMatchDialogs::Dialog_Wave)
      .Operation("Exit_Dialog_Wave", &HubMatchDialogs::Exit_Dialog_Wave)
      .Operation("Dialog_Cooldown", &HubMatchDialogs::Dialog_Cooldown)
      .Operation("Exit_Dialog_Cooldown", &HubMatchDialogs::Exit_Dialog_Cooldown)
      .Operation("Dialog_MultiplayerEndRanking", &HubMatchDialogs::Dialog_MultiplayerEndRanking)
      .Operation("Exit_Dialog_MultiplayerEndRanking", &HubMatchDialogs::Exit_Dialog_MultiplayerEndRanking)
      .Operation("Dialog_MultiplayerCoOpEndRanking", &HubMatchDialogs::Dialog_MultiplayerCoOpEndRanking)
      .Operation("Exit_Dialog_MultiplayerCoOpEndRanking", &HubMatchDialogs::Exit_Dialog_MultiplayerCoOpEndRanking)
      .Operation("Dialog_MultiplayerGunOffer", &HubMatchDialogs::Dialog_MultiplayerGunOffer)
      .Operation("Exit_Dialog_MultiplayerGunOffer", &HubMatchDialogs::Exit_Dialog_MultiplayerGunOffer)
      .Operation("Exit_Dialog_MultiplayerGunOffer_Dismiss", &HubMatchDialogs::Exit_Dialog_MultiplayerGunOffer_Dismiss)
      .Operation("Dialog_MultiplayerUnlockCar", &HubMatchDialogs::Dialog_MultiplayerUnlockCar)
      .Operation("Exit_Dialog_MultiplayerUnlockCar", &HubMatchDialogs::Exit_Dialog_MultiplayerUnlockCar)
      .Operation("Exit_Dialog_MultiplayerUnlockCar_Dismissed",
                 &HubMatchDialogs::Exit_Dialog_MultiplayerUnlockCar_Dismissed);
}

void HubMatchDialogs::Dialog_SearchingForUsers() {
  Hub().sounds->AudioMap_Popup();
  dialog_searchingForUsers->Show();
  Hub().pause->Pause();
}

// CoOpWave calls this before each wave, though the search is shown only for a first game. On later
// waves Close returns false and nothing more happens, so no second session start is reported.
void HubMatchDialogs::Exit_Dialog_SearchingForUsers() {
  if (!Close(*dialog_searchingForUsers)) return;
  Hub().sounds->AudioMap_ButtonClick();
  Hub().analytics->_Firebase_Multiplayer_Session_Start();
  Hub().pause->Resume();
}

void HubMatchDialogs::Dialog_Wave() {
  Hub().sounds->AudioMap_Popup();
  dialog_wave->Show();
  Hub().pause->Pause();
}

void HubMatchDialogs::Exit_Dialog_Wave() {
  if (!Close(*dialog_wave)) return;
  Hub().sounds->AudioMap_ButtonClick();
  Hub().analytics->_Firebase_Multiplayer_Wave_Start();
  Hub().pause->Resume();
}

// The one dialog here that leaves the world running: the countdown goes on during play, and
// CooldownDialog plays the sound for it.
void HubMatchDialogs::Dialog_Cooldown() { dialog_cooldown->Show(); }

// Hidden with the HUD under the pause menu, it would otherwise come back with the HUD over the wave's end screen.
void HubMatchDialogs::Exit_Dialog_Cooldown() { dialog_cooldown->Hide(); }

void HubMatchDialogs::Dialog_MultiplayerEndRanking() {
  CombatMusicActivator::Instance->Multi_EndScreen_Music_Start();
  dialog_multiplayerEndRanking->Show();
  // Read before the key is saved below, or the arrow would never show. It appears on the first
  // deathmatch ranking and is switched off on later ones.
  const bool firstTime = !Prefs::Has(kArrowShownKey);
  multiplayerPlayAgainArrow->SetActive(firstTime);
  if (firstTime) Prefs::SetString(kArrowShownKey, "mpaad");
  Hub().analytics->_Firebase_Multiplayer_EndScreen();
  Hub().pause->Pause();
  Hub().review->Rate_Open_Native();
}

void HubMatchDialogs::Exit_Dialog_MultiplayerEndRanking() {
  if (!Close(*dialog_multiplayerEndRanking)) return;
  Hub().sounds->AudioMap_ButtonClick();
  Hub().pause->Resume();
}

// Starts no music, unlike the deathmatch ranking: co-op starts it in StartSearchingForUsers.
void HubMatchDialogs::Dialog_MultiplayerCoOpEndRanking() {
  dialog_multiplayerCoOpEndRanking->Show();
  Hub().analytics->_Firebase_Multiplayer_CoOp_EndScreen();
  Hub().pause->Pause();
  Hub().review->Rate_Open_Native();
}

void HubMatchDialogs::Exit_Dialog_MultiplayerCoOpEndRanking() {
  if (!Close(*dialog_multiplayerCoOpEndRanking)) return;
  Hub().sounds->AudioMap_ButtonClick();
  Hub().pause->Resume();
}

bool HubMatchDialogs::IsMultiplayerGunOfferDialogDisplayed() const { return dialog_multiplayerGunOffer->active(); }

void HubMatchDialogs::Dialog_MultiplayerGunOffer() {
  const mapManager& hub = Hub();
  dialog_multiplayerGunOffer->Show();
  Replay(*multiplayerGunOfferBlowEffect);
  Replay(*multiplayerGunOfferBlowEffectSparks);
  hub.sounds->Audio_Reward_Offer();
  hub.analytics->_Firebase_RandomOffer_open();
  // The controls to put away depend on where the player is: in the subway, on foot or in a car.
  // The subway is tested first and wins over the other two.
  if (enterSubway::isInSubway) {
    hub.hud->Train_GUI_Disable();
  } else if (carSelector::Instance->isCharacterActive) {
    hub.hud->Disable_Joysticks();
  } else {
    hub.hud->ButtonsSteering->Hide();
  }
  hub.pause->Pause();
}

// Call it only while the offer is on screen: there is no test through Close here, so it resumes
// the world and switches the controls in any case. The three cases are the same as on opening, and
// a change to one method needs its match in the other.
void HubMatchDialogs::Exit_Dialog_MultiplayerGunOffer() {
  const mapManager& hub = Hub();
  hub.sounds->AudioMap_ButtonClick();
  dialog_multiplayerGunOffer->Hide();
  VehicleControl::Instance->StopPointEventsWhenCrash();
  if (enterSubway::isInSubway) {
    hub.hud->Train_GUI_Enable();
  } else if (carSelector::Instance->isCharacterActive) {
    hub.hud->PlayerUI_Enable();
  } else {
    hub.hud->PlayerUI_Disable();
  }
  hub.pause->Resume();
}

// Only shows the ad and reports the refusal. Hiding the offer and resuming the world is left to
// Exit_Dialog_MultiplayerGunOffer.
void HubMatchDialogs::Exit_Dialog_MultiplayerGunOffer_Dismiss() {
  Hub().ads->ShowInterstitial_Restart_Multiplayer();
  Hub().analytics->_Firebase_RandomOffer_dismissed();
}

void HubMatchDialogs::Dialog_MultiplayerUnlockCar() {
  const mapManager& hub = Hub();
  // Tested before anything is shown or paused, so a refusal leaves nothing to undo.
  if (!AdNetwork::IsRewardedVideoAvailable()) return hub.sounds->AudioMap_Warning();
  hub.sounds->AudioMap_Popup();
  dialog_multiplayerUnlockCar->Show();
  hub.analytics->_Firebase_Multiplayer_CarUnlock_Panel();
  hub.pause->Pause();
}

void HubMatchDialogs::Exit_Dialog_MultiplayerUnlockCar() {
  if (!Close(*dialog_multiplayerUnlockCar)) return;
  Hub().sounds->AudioMap_ButtonClick();
  Hub().pause->Resume();
}

// A report only; closing the dialog is the work of Exit_Dialog_MultiplayerUnlockCar.
void HubMatchDialogs::Exit_Dialog_MultiplayerUnlockCar_Dismissed() {
  Hub().analytics->_Firebase_Multiplayer_CarUnlock_Dismiss();
}

}  // namespace rb
