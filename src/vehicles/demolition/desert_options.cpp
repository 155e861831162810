/*
 * Runs the desert's pause menu and its music switch. Opening and closing both go through
 * SetPaused, which moves time, volume, the game's controls and the panel together. SetMusic keeps
 * the two buttons and DesertSounds in step, and the handlers around it save the choice for the
 * next start.
 */
#include "vehicles/demolition/desert_options.h"

#include "core/navigator/return_button.h"
#include "platform/audio/mixer.h"
#include "platform/render/quality.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/events.h"
#include "services/promo/cross_promo.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/demolition/desert_hud.h"
#include "vehicles/demolition/desert_sounds.h"
#include "vehicles/demolition/manager.h"

namespace rb {

void DesertOptions::Describe(Schema<DesertOptions>& type) {
  type.Field("optionsPanel", &DesertOptions::optionsPanel)
      .Field("button_musicon", &DesertOptions::button_musicon)
      .Field("button_musicoff", &DesertOptions::button_musicoff)
      .Operation("openOptionsPanel", &DesertOptions::openOptionsPanel)
      .Operation("closeOptionsPanel", &DesertOptions::closeOptionsPanel)
      .Operation("Music_On", &DesertOptions::Music_On)
      .Operation("Music_Off", &DesertOptions::Music_Off)
      .Operation("TestAnizo", [](DesertOptions&) { Quality::SetLevel(Quality::kLowest); })
      .Operation("TestAnizoOn", [](DesertOptions&) { Quality::SetLevel(Quality::kLow); });
}

// Music plays unless the "off" key exists, so a first launch has it on. This reaches the sounds
// through Manager::Instance and so relies on Manager::OnCreate having run.
void DesertOptions::OnStart() { SetMusic(!Prefs::Has("DemolitionMusicOff")); }

void DesertOptions::openOptionsPanel() {
  if (VehicleControl::Instance) VehicleControl::Instance->StopPointEventsWhenCrash();
  Manager::Instance->crossPromo->CrossPromo_Draw();
  SetPaused(true);
  returnButton::Instance->ImInPaused();
  Manager::Instance->crossPromo->FoldFrameIfAllVisited();
}

void DesertOptions::closeOptionsPanel() {
  SetPaused(false);
  returnButton::Instance->ImInGamePlay();
}

void DesertOptions::SetPaused(bool paused) {
  // Closing puts scale and volume at 1, not at what they were before the pause.
  Time::SetScale(paused ? 0 : 1);
  Mixer::SetListenerVolume(paused ? 0 : 1);
  Manager::Instance->hud->gameUI->SetActive(!paused);
  optionsPanel->SetActive(paused);
}

void DesertOptions::Music_On() {
  SetMusic(true);
  // The two keys exclude each other: writing one deletes the other. OnStart looks only at whether
  // the "off" key is present, not at its text.
  Prefs::SetString("DemolitionMusicOn", "demmuson");
  Prefs::Delete("DemolitionMusicOff");
  LogEvent("demolition_music_on");
}

void DesertOptions::Music_Off() {
  SetMusic(false);
  Prefs::SetString("DemolitionMusicOff", "demmusoff");
  Prefs::Delete("DemolitionMusicOn");
  LogEvent("demolition_music_off");
}

void DesertOptions::SetMusic(bool on) {
  button_musicon->SetActive(on);
  button_musicoff->SetActive(!on);
  Manager::Instance->sounds->SetMusic(on);
}

}  // namespace rb
