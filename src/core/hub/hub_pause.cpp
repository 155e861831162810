/*
 * Stops and restarts the city's world and runs the pause menu, with its ways out to a fresh city
 * or the garage. Opening and closing the menu go through Pause and Resume, which share gamePaused
 * with the other panels, so a repeated call from either side is dropped. WorldSeconds reads the
 * same flag each frame. A way out must first win TakeWayOut, which says yes once;
 * HubTutorialQuestion draws on the same answer.
 */
#include "core/hub/hub_pause.h"

#include <utility>

#include "core/hub/hub_controls.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/navigator/return_button.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "platform/audio/mixer.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/ads/city_ads.h"
#include "services/analytics/events.h"
#include "services/promo/cross_promo.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/car_table.h"
#include "world/metro/enter_subway.h"

namespace rb {

void HubPause::Describe(Schema<HubPause>& type) {
  type.Shown("gamePaused", &HubPause::gamePaused);
  type.Field("pausePanel", &HubPause::pausePanel)
      .Field("pause_pets_button", &HubPause::pause_pets_button)
      .Field("pause_cars_button", &HubPause::pause_cars_button)
      .Field("pause_txt", &HubPause::pause_txt)
      .Field("pause_singleplayer", &HubPause::pause_singleplayer)
      .Field("pause_multiplayer", &HubPause::pause_multiplayer);
  type.Operation("Pause", &HubPause::Pause)
      .Operation("Resume", &HubPause::Resume)
      .Operation("pauseMap", &HubPause::pauseMap)
      .Operation("unpauseMap", &HubPause::unpauseMap)
      .Operation("unpauseMap_carselector", &HubPause::unpauseMap_carselector)
      .Operation("restartMap", &HubPause::restartMap)
      .Operation("garageMap", &HubPause::garageMap);
}

void HubPause::Pause() {
  // With no handler listening the flag stays down, so WorldSeconds goes on counting.
  if (gamePaused || !mapManager::OnPause.hasHandlers()) return;
  mapManager::OnPause.Fire();
  gamePaused = true;
}

void HubPause::Resume() {
  if (!gamePaused || !mapManager::OnResume.hasHandlers()) return;
  // Lowered before the event, while Pause raises it after: handlers of both events find gamePaused
  // false.
  gamePaused = false;
  mapManager::OnResume.Fire();
}

Sequence HubPause::WorldSeconds(float seconds) {
  // A frame passes before the first look at the time left, so even 0 waits one frame. With 1
  // second and steps of 0.25, the fourth unpaused frame takes it to 0 and ends the wait; paused
  // frames subtract nothing.
  do {
    co_await NextFrame();
    if (!Hub().pause->gamePaused) seconds -= Time::delta();
  } while (seconds > 0);
}

void HubPause::LayOutForMatch() {
  pause_singleplayer->Hide();
  pause_txt->Hide();
  pause_multiplayer->Show();
}

void HubPause::pauseMap() {
  mapManager& hub = Hub();
  pausePanel->Show();
  returnButton::Instance->ImInPaused();
  if (!hub.isMultiplayerGamplay) Mixer::TransitionTo(MixerSnapshot::kPaused);
  hub.crossPromo->CrossPromo_Draw();
  // Does nothing if another panel has already paused the world; the menu opens all the same.
  Pause();
  pause_pets_button->SetActive(!enterSubway::isInSubway && !hub.isMultiplayerGamplay);
  pause_cars_button->SetActive(!enterSubway::isInSubway && hub.hud->button_carselect->active());
  // Underground the street HUD is left alone, here and in unpauseMap, so the two returns must stay
  // a pair.
  if (enterSubway::isInSubway) return;

  hub.hud->HideWithMapButton();
  VehicleControl::Instance->StopPointEventsWhenCrash();
  hub.hud->Disable_Joysticks();
  hub.crossPromo->FoldFrameIfAllVisited();
  LogEvent("money_score", Prefs::GetInt("ZombieScore"));
}

void HubPause::CloseMenu() {
  // With the menu shut, the mixer and the return button keep their state, so a caller need not ask
  // first.
  if (!pausePanel->activeSelf()) return;
  pausePanel->Hide();
  // Opened from the menu, it would stay over the street when a death or a match's end shuts the menu.
  Hub().controls->Drop_Steering_Panel();
  returnButton::Instance->ImInGamePlay();
  Mixer::TransitionTo(MixerSnapshot::kUnpaused);
}

bool HubPause::menuOpen() const { return pausePanel->activeSelf(); }

void HubPause::unpauseMap() {
  unpauseMap_carselector();
  if (enterSubway::isInSubway) return;
  Hub().hud->All_GUI_Enable();
  Hub().hud->Enable_Map_UI();
  pause_pets_button->Show();
  Hub().hud->RestoreControls();
}

void HubPause::unpauseMap_carselector() {
  CloseMenu();
  Hub().sounds->AudioMap_ButtonClick();
  Resume();
}

// Without an advert in between, the menu stays within reach while a restart waits for its load: a second way out
// would load over the first, and a tap on the main menu would end in the city again.
bool HubPause::TakeWayOut() { return !std::exchange(leaving, true); }

void HubPause::restartMap() {
  if (!TakeWayOut()) return;
  Time::SetScale(1);
  Prefs::SetInt("selectedCar", cars::kOnFoot);
  Hub().ads->ShowAdmobInterstitial();
  CallAfter("LoadScene_SameScene", 0.15f, [] {
    Mixer::TransitionTo(MixerSnapshot::kUnpaused);
    Hub().LoadScene_SameScene();
  });
}

void HubPause::garageMap() {
  if (!TakeWayOut()) return;
  const mapManager& hub = Hub();
  if (hub.isMultiplayerGamplay && hub.matchDialogs->dialog_multiplayerEndRanking->active()) {
    LogEvent("multiplayer_end_screen_dismissed");
  } else if (hub.isMultiplayerCoOp && hub.matchDialogs->dialog_multiplayerCoOpEndRanking->active()) {
    LogEvent("multiplayer_coop_end_screen_dismissed");
  }
  hub.hud->loadingScreenMap->Show();
  Mixer::TransitionTo(MixerSnapshot::kUnpaused);
  // Comes before the load, so that OnResume's handlers in this scene still hear it.
  Resume();
  Scenes::Load("Garage");
}

}  // namespace rb
