/*
 * Runs the player's death from the banner to his return. PlayerDeath_UI_Off clears the screen,
 * then ShowBanner waits and opens the continue panel. From there an ad or coins lead to Revive,
 * which leaves the city as it is. The end of the countdown leads through FinishDeath to
 * ContinueAfterDeath_NoRestart, which resets the city and then starts the next match or moves him
 * to afterDeathPos. Both ways pass through RestorePlayer. The static isWastedAdPlaying is shared
 * with the countdown, which must not finish the death during an ad.
 */
#include "core/hub/hub_death.h"

#include "core/hub/continue_slider_script.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_offers.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/image_fade.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/score/score_manager.h"
#include "garage/achievements/achievement_manager.h"
#include "garage/offers/random_offers.h"
#include "garage/weapons/weapons_selector.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "services/ads/city_ads.h"
#include "services/analytics/city_analytics.h"
#include "services/analytics/events.h"
#include "vehicles/camera/vehicle_camera.h"
#include "world/camp/survivors_enabler.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/interiors/enter_building.h"
#include "world/interiors/respawner_manager.h"
#include "world/metro/enter_subway.h"
#include "world/metro/subway_controller.h"
#include "world/sound/music_manager.h"
#include "world/weather/weather_controller.h"

namespace rb {
namespace {

constexpr float kBannerSeconds = 2.8f;
constexpr float kFadeSeconds = 2;
constexpr int kSavedMatches = 10;

// Co-op sets isMultiplayerGamplay as well, so that flag alone does not mean a deathmatch.
bool InDeathmatch(const mapManager& hub) { return hub.isMultiplayerGamplay && !hub.isMultiplayerCoOp; }

}  // namespace

void HubDeath::Describe(Schema<HubDeath>& type) {
  type.Static("isWastedAdPlaying", isWastedAdPlaying)
      .Shown("isInContinuePanel", &HubDeath::isInContinuePanel)
      .Shown("deathInMultiplayerSession", &HubDeath::deathInMultiplayerSession);
  type.Field("dialog_wasted", &HubDeath::dialog_wasted)
      .Field("continueWastedPanel", &HubDeath::continueWastedPanel)
      .Field("continueRVads_button", &HubDeath::continueRVads_button)
      .Field("saveMeCoins_button", &HubDeath::saveMeCoins_button)
      .Field("scoreContinue_txt", &HubDeath::scoreContinue_txt)
      .Field("saveMeContinue_txt", &HubDeath::saveMeContinue_txt)
      .Field("button_wasted_continue", &HubDeath::button_wasted_continue)
      .Field("image_continue_green", &HubDeath::image_continue_green)
      .Field("image_continue_yellow", &HubDeath::image_continue_yellow)
      .Optional("rv_text_get", &HubDeath::rv_text_get)
      .Optional("rv_text_revive", &HubDeath::rv_text_revive)
      .Field("ImageFade_", &HubDeath::ImageFade_)
      .Field("afterDeathPos", &HubDeath::afterDeathPos)
      .Field("buildings_metro_survivors", &HubDeath::buildings_metro_survivors)
      .Field("buildings_metro_all", &HubDeath::buildings_metro_all)
      .Field("buildings_interior_parent", &HubDeath::buildings_interior_parent);
  type.Operation("PlayerDeath_UI_Off", &HubDeath::PlayerDeath_UI_Off)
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

// The two words are switched as a pair; with either of them absent, only the sprite changes.
void HubDeath::StyleVideoButton(bool green, bool saysGet) {
  button_wasted_continue->sprite = green ? image_continue_green : image_continue_yellow;
  if (!rv_text_get || !rv_text_revive) return;
  rv_text_get->SetActive(saysGet);
  rv_text_revive->SetActive(!saysGet);
}

// Whatever could lie over the banner is closed before ShowBanner starts. The joysticks stay off
// until Revive or ContinueAfterDeath_NoRestart turns them on again.
void HubDeath::PlayerDeath_UI_Off() {
  const mapManager& hub = Hub();
  hub.panels->AbandonShowrooms();
  hub.offers->AbandonOffers();
  hub.panels->AbandonStoryPanels();
  hub.dialogs->CloseForDeath();
  // Radiation goes on behind the pause menu and the achievements too; the fall and its ad would lie over them.
  if (hub.pause->menuOpen() || AchievementManager::Instance->panelOpen()) {
    hub.pause->CloseMenu();
    AchievementManager::Instance->ClosePanel();
    hub.offers->Exit_Double_Reward_For_Quest_Panel();
    hub.pause->Resume();
  }
  if (hub.isMultiplayerGamplay) {
    CloseDialogsOnMultiplayerEnd();
    // The exchange stands left of the && so that a co-op death sets the flag too. The event is
    // logged only for a deathmatch death that finds the flag still false.
    if (!std::exchange(deathInMultiplayerSession, true) && InDeathmatch(hub)) {
      LogEvent("bot_session_death_kill_score_" + KillBucket(MultiplayerStats::Instance->GetCurrentPlayerKills()));
    }
  }
  // A hazard can kill him under the map view, which would otherwise stay and hold the world after he is back.
  if (VehicleCamera::Instance->mapShown()) VehicleCamera::Instance->MapCamOff();
  // After the above, since closing the map view shows the HUD.
  hub.hud->HideWithMapButton();
  hub.hud->Disable_Joysticks();
  Run(ShowBanner());
}

// The banner is not hidden when the panel opens; RestorePlayer does that on either way back.
Sequence HubDeath::ShowBanner() {
  dialog_wasted->Show();
  co_await Seconds(kBannerSeconds);
  Open_Continue_Panel();
  Hub().sounds->Audio_Heartbeat();
}

// Runs at a death in a match as well, so nothing here may assume that the session is over.
void HubDeath::CloseDialogsOnMultiplayerEnd() {
  const mapManager& hub = Hub();
  VehicleCamera::Instance->MapCamOff();
  hub.panels->AbandonShowrooms();
  hub.offers->AbandonFuelPanels();
  hub.pause->Resume();
  hub.pause->CloseMenu();
  hub.matchDialogs->dialog_multiplayerUnlockCar->Hide();
  hub.matchDialogs->dialog_multiplayerGunOffer->Hide();
}

void HubDeath::Open_Continue_Panel() {
  const mapManager& hub = Hub();
  continueWastedPanel->Show();
  // Changes together with the panel, here and in Exit_Continue_Panel; hiding the panel directly
  // would leave the flag true.
  isInContinuePanel = true;
  HubOffers::LayOutButtons(*continueRVads_button, *saveMeCoins_button, !hub.isMultiplayerCoOp);
  HubOffers::ShowCoins(*scoreContinue_txt, ScoreManager::score);
  HubOffers::ShowPrice(*saveMeContinue_txt, hub.saveMePrice);
  hub.analytics->LogEither("player_wasted_continueAd_popup", "player_wasted_continue_popup_multiplayer");
}

void HubDeath::Exit_Continue_Panel() {
  continueWastedPanel->Hide();
  isInContinuePanel = false;
}

// Only asks for the ad; the revival is left to ContinueAfterAd. The paused slider and the flag
// together keep the countdown from finishing the death meanwhile.
void HubDeath::ShowRewardedAd_Continue() {
  AdNetwork::ShowRewardedVideo("Rewarded_Wasted_Continue");
  continueSliderScript::Instance->Pause_Slider();
  isWastedAdPlaying = true;
  Hub().analytics->LogEither("player_wasted_continueAd_playAd", "player_wasted_cont_RV_butt_multiplayer");
}

void HubDeath::Revive() {
  Exit_Continue_Panel();
  // Left true, it would make the slider ignore the end of the next countdown, and that death would
  // not finish by itself.
  isWastedAdPlaying = false;
  Hub().hud->Enable_Joysticks();
  RestorePlayer();
}

// Shared by Revive and SetInitialGameSetting. An ad or FinishDeath has paused the countdown, so it
// is released and refilled to 100 here, ready for the next death.
void HubDeath::RestorePlayer() {
  continueSliderScript::Instance->UnPause_Slider();
  continueSliderScript::Instance->Slider_Renew();
  dialog_wasted->Hide();
  Hub().hud->ShowWithMapButton();
  PlayerHealth::Instance->Health_After_Continue();
}

void HubDeath::ContinueAfterAd() {
  Revive();
  // Co-op is no deathmatch, so it leaves here like the open city, with the revival alone.
  if (!InDeathmatch(Hub())) return LogEvent("player_wasted_continueAd_rewarded");
  MultiplayerController::Instance->IncrementContinueCounter();
  // The old bots go before new ones are made, or both sets would stand in the location together.
  BotSpawner::Instance->RemoveAllBotsInCurrentLocation(true);
  BotSpawner::Instance->InstantiateInitialBotsInCurrentLocation(false);
  LogEvent("player_wasted_continueAd_rv_multiplayer");
}

void HubDeath::ContinueAfter_SaveMe_Coins() {
  const mapManager& hub = Hub();
  // A refusal returns before the panel is closed or any coins are spent. The price taken below is
  // the same saveMePrice that is checked here.
  if (!hub.offers->CanAfford(hub.saveMePrice, *scoreContinue_txt)) return;
  Revive();
  ScoreManager::Instance->Spend(hub.saveMePrice);
  hub.sounds->AudioMap_ButtonClick();
  // A bought continue counts in both kinds of match; StartNextMatch saves the counter along with
  // the kills.
  if (hub.isMultiplayerGamplay) MultiplayerController::Instance->IncrementContinueCounter();
  hub.analytics->LogEither("player_wasted_continueAd_coins", "player_wasted_continue_coin_multiplayer");
}

void HubDeath::Start_Wasted_Finish() { Run(FinishDeath()); }

Sequence HubDeath::FinishDeath() {
  // The panel goes at once, so neither of its buttons can revive him while the fade is running.
  Exit_Continue_Panel();
  ImageFade_->SetEnabled(true);
  isWastedAdPlaying = false;
  // Holds the countdown still during the fade; RestorePlayer sets it going again.
  continueSliderScript::Instance->Pause_Slider();
  CityAnalytics& events = *Hub().analytics;
  Hub().isMultiplayerGamplay ? events._Firebase_player_death_multiplayer() : events._Firebase_player_death();
  // The city is reset only after the fade has had its two seconds, so that the change of place
  // happens behind it.
  co_await Seconds(kFadeSeconds);
  ContinueAfterDeath_NoRestart();
}

void HubDeath::ContinueAfterDeath_NoRestart() {
  const mapManager& hub = Hub();
  hub.ads->ShowInterstitial_AfterDeath();
  // Comes before the player is placed, because it takes a rider off the train and hides the
  // interiors he may have died in.
  SetInitialGameSetting();
  hub.hud->Enable_Joysticks();
  // In a match no pose is set here and the new session takes over; in the open city he is put at
  // afterDeathPos, facing as it does.
  if (hub.isMultiplayerGamplay) {
    StartNextMatch();
  } else {
    hub.playerTransformPos->SetPose(afterDeathPos->position(), afterDeathPos->rotation());
  }
  // The guidance led on from where he died, so it is cleared in a match and in the open city
  // alike.
  WaypointControllerAK& guidance = *WaypointControllerAK::Instance;
  guidance.SetDisabledWaypointSet();
  guidance.DisableWaypointArrow();
  guidance.ResetExitWaypointFromLastInterior();
  hub.ads->LoadInterstitialSoon();
}

void HubDeath::StartNextMatch() {
  MultiplayerController& match = *MultiplayerController::Instance;
  MultiplayerStats& stats = *MultiplayerStats::Instance;
  // Saved first, while the kills and continueCounter still belong to the match that ended; a new
  // session starts at the end of this method.
  stats.SaveStats(kSavedMatches, stats.GetCurrentPlayerKills(), match.continueCounter, false);
  RandomOffers::Instance->ResetMultiplayerUnlockedWeapons();
  // The selector is checked after the match's unlocks are taken back, so that it goes by the
  // weapons he still has.
  weaponsSelector::Instance->CheckActiveWeapon_Fast();
  weaponsSelector::Instance->CheckActive_Img();
  weaponsSelector::Instance->Weapons_Activator();
  if (Hub().isMultiplayerCoOp) {
    // Logged before ResetMultiplayerCoOpWaves, after which the wave he reached would be lost.
    LogEvent("waves_before_player_dead_" + WaveBucket(match.currentWave));
    Hub().sounds->Audio_MultiplayerGameOver();
    match.ResetMultiplayerCoOpWaves();
  }
  match.StartMultiplayerGameSession();
}

void HubDeath::SetInitialGameSetting() {
  const mapManager& hub = Hub();
  // A rider would be hidden along with the train.
  if (enterSubway::isInSubway) subwayController::Instance->Exit_Subyway_Unocked();
  enterBuilding::isInsideBuilding = false;
  // Cleared only now, because the check above needs it to know that he is riding.
  enterSubway::isInSubway = false;
  weatherController::Instance->Set_Light_Default();
  hub.hud->Enablebutton_DefaultArea();
  VehicleCamera::Instance->CameraCheck_Nearplane();
  hub.hud->Set_FarClip_Outside();
  HideInteriors();

  subwayController::Instance->SplineObj_Off();
  hub.hud->SoundZones_On();
  musicManager::Instance->Audio_Music_OFF();
  respawnerManager::Instance->Respawner_ON();
  SurvivorsEnabler::Instance->DisableSurvivors();
  // Lifts the fade that FinishDeath began, once the light is reset and the interiors are hidden.
  ImageFade_Unfade();
  hub.matchDialogs->dialog_cooldown->Hide();
  RestorePlayer();
}

void HubDeath::HideInteriors() {
  buildings_metro_survivors->Hide();
  buildings_metro_all->Hide();
  // The children are hidden one by one and their parent is left alone: under a hidden parent, an
  // interior shown later would stay invisible.
  for (Object* interior : buildings_interior_parent->children()) interior->Hide();
  DestinationPanelController::Instance->UpdateChooseDestinationBar();
}

void HubDeath::ImageFade_Unfade() { ImageFade_->StartSceneRoutine_(); }

}  // namespace rb
