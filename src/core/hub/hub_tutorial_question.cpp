/*
 * Asks the player, once, whether to play on or go back to the tutorial. Check_RC_TutorialAsk
 * decides and starts the delayed dialog; its two buttons close it, one giving the joysticks back,
 * the other clearing the tutorial's progress and reloading the scene.
 */
#include "core/hub/hub_tutorial_question.h"

#include "core/hub/hub_hud.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "garage/achievements/achievement_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/events.h"

namespace rb {

void HubTutorialQuestion::Describe(Schema<HubTutorialQuestion>& type) {
  type.Field("dialog_askfortutorial", &HubTutorialQuestion::dialog_askfortutorial);
  type.Operation("Dialog_AskTutorial", &HubTutorialQuestion::Dialog_AskTutorial)
      .Operation("AskTutorial_PlayButton", &HubTutorialQuestion::AskTutorial_PlayButton)
      .Operation("AskTutorial_TutorialButton", &HubTutorialQuestion::AskTutorial_TutorialButton);
}

void HubTutorialQuestion::Check_RC_TutorialAsk() {
  // A match would both swallow the question unseen, at its start, and restart itself at the answer to learn: the first
  // City visit asks instead.
  if (!Prefs::Has("RCONF_TUTORIALASK_ON") || Hub().isMultiplayerGamplay) return;
  // One key of the four is enough to keep the question away.
  for (const char* key : {"RCONF_TUTORIALASK_nevershow", "V1.04", "V1.03", "V1.0"}) {
    if (Prefs::Has(key)) return;
  }
  // Written before the dialog shows, so leaving during the wait of 1.5 seconds still counts as
  // asked. The loop above tests the key's presence, not its value.
  Prefs::SetString("RCONF_TUTORIALASK_nevershow", "rctuasonne");
  Dialog_AskTutorial();
}

Sequence HubTutorialQuestion::Ask() {
  co_await Seconds(1.5f);
  Hub().sounds->AudioMap_Popup();
  dialog_askfortutorial->Show();
  Hub().hud->Disable_Joysticks();
}

void HubTutorialQuestion::AskTutorial_PlayButton() {
  Hub().sounds->AudioMap_ButtonClick();
  dialog_askfortutorial->Hide();
  Hub().hud->Enable_Joysticks();
  AchievementManager::Instance->ShowNotification();
  LogEvent("tutorial_ask_playbutton");
}

void HubTutorialQuestion::AskTutorial_TutorialButton() {
  // Shares HubPause's single way out: once a restart or the garage is chosen, the saved progress
  // below stays untouched.
  if (!Hub().pause->TakeWayOut()) return;
  dialog_askfortutorial->Hide();
  for (const char* key : {"Plane_Crash_Done", "Tutorial_Passed", "Tutorial_CarSelect", "Tutorial_Move_Img",
                          "Tutorial_Rotate_Img", "Pipe_Found", "Tutorial_Skipped"}) {
    // Gone before the reload, so the new scene starts without them.
    Prefs::Delete(key);
  }
  LogEvent("tutorial_ask_tutorialbutton");
  CallAfter("LoadScene_SameScene", 0.25f, [] { Hub().LoadScene_SameScene(); });
}

}  // namespace rb
