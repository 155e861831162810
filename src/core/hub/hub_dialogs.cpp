/*
 * Opens and closes the story's dialogs, and lets the closing of one push the story on: a quest
 * changes, doors open, food production starts. Openers and closers are built from a few small
 * steps that differ in whether they make a sound, take the walking sticks or pause the world, so a
 * closer has to undo just what its opener did. When the player dies, CloseForDeath runs the same
 * closers with closingForDeath set, and the helpers and closers read that flag to leave out
 * sounds, panels and prompts while the story steps still happen.
 */
#include "core/hub/hub_dialogs.h"

#include <utility>

#include "core/hub/hub_hud.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/score/score_manager.h"
#include "garage/achievements/achievement_controller.h"
#include "garage/achievements/achievement_manager.h"
#include "garage/cars/car_selector.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"
#include "services/analytics/events.h"
#include "services/social/review_prompt.h"
#include "vehicles/radio/asset_car_radio.h"
#include "world/camp/trigger_metro_survivors_doors.h"
#include "world/farm/farm_quest.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/sound/music_manager.h"
#include "world/tutorial/tutorial_manager.h"

namespace rb {
namespace {

constexpr float kDaytimeDelay = 2;  // seconds
// Counted from the closing of the survivors' dialog, after the world has resumed.
constexpr float kCheerDelay = 2;

// With the notification, and with the reward left to claim.
void Complete(AchievementController& achievement) { achievement.Complete(true, false); }

}  // namespace

// Binds members to names. Outside data refers to the strings, so a member can be renamed as long
// as its string stays.
void HubDialogs::Describe(Schema<HubDialogs>& type) {
  type.Field("dialog_firstcoin", &HubDialogs::dialog_firstcoin)
      .Field("dialog_survivor_explanation", &HubDialogs::dialog_survivor_explanation)
      .Field("dialog_safehouse", &HubDialogs::dialog_safehouse)
      .Field("dialog_daytime", &HubDialogs::dialog_daytime)
      .Field("dialog_changeQuest", &HubDialogs::dialog_changeQuest)
      .Field("dialog_customMapTarget", &HubDialogs::dialog_customMapTarget)
      .Field("dialog_save_the_farmer", &HubDialogs::dialog_save_the_farmer)
      .Field("dialog_farmer_saved", &HubDialogs::dialog_farmer_saved)
      .Field("dialog_farmer_survivors_found", &HubDialogs::dialog_farmer_survivors_found)
      .Field("dialog_guards_farmer_not_saved", &HubDialogs::dialog_guards_farmer_not_saved)
      .Field("dialog_guards_farmer_saved", &HubDialogs::dialog_guards_farmer_saved)
      .Field("dialog_survivors_found", &HubDialogs::dialog_survivors_found)
      .Field("dialog_survivors_saved", &HubDialogs::dialog_survivors_saved)
      .Field("dialog_findbattery", &HubDialogs::dialog_findbattery)
      .Field("dialog_batteryfound", &HubDialogs::dialog_batteryfound)
      .Field("dialog_metrounlocked", &HubDialogs::dialog_metrounlocked)
      .Field("dialog_goOutside", &HubDialogs::dialog_goOutside)
      .Field("dialog_maps_collected", &HubDialogs::dialog_maps_collected)
      .Field("dialog_scientistfound", &HubDialogs::dialog_scientistfound)
      .Field("dialog_glass_info", &HubDialogs::dialog_glass_info)
      .Field("dialog_glass_info_reminder", &HubDialogs::dialog_glass_info_reminder)
      .Field("dialog_findkey_bunkertolvy", &HubDialogs::dialog_findkey_bunkertolvy)
      .Field("dialog_key_bunkertolvyfound", &HubDialogs::dialog_key_bunkertolvyfound)
      .Field("dialog_acidgunfound", &HubDialogs::dialog_acidgunfound)
      .Field("dialog_scientistkilled", &HubDialogs::dialog_scientistkilled)
      .Field("dialog_farmer_food_not_ready", &HubDialogs::dialog_farmer_food_not_ready);
  // Only the bosses are Optional: Release_Boss_At_End tests them before use. The other references
  // are used without a test, so they have to be set.
  type.Field("guardDoorsStript", &HubDialogs::guardDoorsStript)
      .Field("Key_Hospital", &HubDialogs::Key_Hospital)
      .Optional("boss1", &HubDialogs::boss1)
      .Optional("boss2", &HubDialogs::boss2)
      .Optional("boss3", &HubDialogs::boss3)
      .Field("findBatteryAchievementController", &HubDialogs::findBatteryAchievementController)
      .Field("killMadScientistAchievementController", &HubDialogs::killMadScientistAchievementController)
      .Field("findAllMapsAchievementController", &HubDialogs::findAllMapsAchievementController)
      .Field("upgradeWatergunToAcidgunAchievementController",
             &HubDialogs::upgradeWatergunToAcidgunAchievementController)
      .Field("achieveVipStatusAchievementController", &HubDialogs::achieveVipStatusAchievementController)
      .Field("kill15ZombiesWithMetroAchievementController", &HubDialogs::kill15ZombiesWithMetroAchievementController);
  // Drop_CustomMapTarget and CloseForDeath have no name here, so they are reached by direct calls
  // from code.
  type.Operation("Dialog_FirstCoin", &HubDialogs::Dialog_FirstCoin)
      .Operation("Dialog_Survivor", &HubDialogs::Dialog_Survivor)
      .Operation("Exit_Dialog_Survivor", &HubDialogs::Exit_Dialog_Survivor)
      .Operation("Dialog_Safehouse", &HubDialogs::Dialog_Safehouse)
      .Operation("Exit_Dialog_Safehouse", &HubDialogs::Exit_Dialog_Safehouse)
      .Operation("Dialog_Daytime", &HubDialogs::Dialog_Daytime)
      .Operation("Exit_Dialog_Daytime", &HubDialogs::Exit_Dialog_Daytime)
      .Operation("Dialog_ChangeQuest", &HubDialogs::Dialog_ChangeQuest)
      .Operation("Exit_Dialog_ChangeQuest", &HubDialogs::Exit_Dialog_ChangeQuest)
      .Operation("Dialog_CustomMapTarget", &HubDialogs::Dialog_CustomMapTarget)
      .Operation("Exit_Dialog_CustomMapTarget", &HubDialogs::Exit_Dialog_CustomMapTarget)
      .Operation("Dialog_SaveTheFarmer", &HubDialogs::Dialog_SaveTheFarmer)
      .Operation("Exit_Dialog_SaveTheFarmer", &HubDialogs::Exit_Dialog_SaveTheFarmer)
      .Operation("Dialog_FarmerSaved", &HubDialogs::Dialog_FarmerSaved)
      .Operation("Exit_Dialog_FarmerSaved", &HubDialogs::Exit_Dialog_FarmerSaved)
      .Operation("Dialog_FarmerFoodNotReady", &HubDialogs::Dialog_FarmerFoodNotReady)
      .Operation("Exit_Dialog_FarmerFoodNotReady", &HubDialogs::Exit_Dialog_FarmerFoodNotReady)
      .Operation("Dialog_FarmerSurvivorsFound", &HubDialogs::Dialog_FarmerSurvivorsFound)
      .Operation("Exit_Dialog_FarmerSurvivorsFound", &HubDialogs::Exit_Dialog_FarmerSurvivorsFound)
      .Operation("Dialog_Guards_Farmer_Not_Saved", &HubDialogs::Dialog_Guards_Farmer_Not_Saved)
      .Operation("Exit_Dialog_Guards_Farmer_Not_Saved", &HubDialogs::Exit_Dialog_Guards_Farmer_Not_Saved)
      .Operation("Dialog_Guards_Farmer_Saved", &HubDialogs::Dialog_Guards_Farmer_Saved)
      .Operation("Exit_Dialog_Guards_Farmer_Saved", &HubDialogs::Exit_Dialog_Guards_Farmer_Saved)
      .Operation("Dialog_SurvivorsFound", &HubDialogs::Dialog_SurvivorsFound)
      .Operation("Exit_Dialog_SurvivorsFound", &HubDialogs::Exit_Dialog_SurvivorsFound)
      .Operation("Dialog_SurvivorsSaved", &HubDialogs::Dialog_SurvivorsSaved)
      .Operation("Exit_Dialog_SurvivorsSaved", &HubDialogs::Exit_Dialog_SurvivorsSaved)
      .Operation("Dialog_Find_Battery", &HubDialogs::Dialog_Find_Battery)
      .Operation("Dialog_Battery_Found", &HubDialogs::Dialog_Battery_Found)
      .Operation("Dialog_MetroUnlocked", &HubDialogs::Dialog_MetroUnlocked)
      .Operation("Exit_Dialog_MetroUnlocked", &HubDialogs::Exit_Dialog_MetroUnlocked)
      .Operation("Dialog_GoOutside", &HubDialogs::Dialog_GoOutside)
      .Operation("Exit_Dialog_GoOutside", &HubDialogs::Exit_Dialog_GoOutside)
      .Operation("Dialog_MapsCollected", &HubDialogs::Dialog_MapsCollected)
      .Operation("Exit_Dialog_MapsCollected", &HubDialogs::Exit_Dialog_MapsCollected)
      .Operation("Activate_Hospital_Key", &HubDialogs::Activate_Hospital_Key)
      .Operation("Dialog_ScientistFound", &HubDialogs::Dialog_ScientistFound)
      .Operation("Dialog_GlassInfo", &HubDialogs::Dialog_GlassInfo)
      .Operation("Dialog_GlassInfo_Reminder", &HubDialogs::Dialog_GlassInfo_Reminder)
      .Operation("Dialog_Find_Key_Bunker_Tolvy", &HubDialogs::Dialog_Find_Key_Bunker_Tolvy)
      .Operation("Dialog_Key_Bunker_Tolvy_Found", &HubDialogs::Dialog_Key_Bunker_Tolvy_Found)
      .Operation("Dialog_AcidGun_Found", &HubDialogs::Dialog_AcidGun_Found)
      .Operation("Release_Boss_At_End", &HubDialogs::Release_Boss_At_End)
      .Operation("Scientist_Killed_End", &HubDialogs::Scientist_Killed_End)
      .Operation("Dialog_ScientistKilled", &HubDialogs::Dialog_ScientistKilled)
      .Operation("Test_GiveMeMaps", &HubDialogs::Test_GiveMeMaps);
}

// The lightest way to open: neither the sticks nor the world are stopped, unless the caller sees
// to it.
void HubDialogs::Pop(Object& dialog) {
  Hub().sounds->AudioMap_Popup();
  dialog.Show();
}

// Leaves the world running. Its counterpart is Close; a closer that used Dismiss alone would leave
// a player on foot unable to walk.
void HubDialogs::Open(Object& dialog) {
  Pop(dialog);
  Hub().hud->Disable_Joysticks();
}

// The closer has to resume, through CloseAndResume or CloseBeforeAchievements, or the game would
// stay paused with no dialog on the screen.
void HubDialogs::OpenPaused(Object& dialog) {
  Open(dialog);
  Hub().pause->Pause();
}

// CloseForDeath may close several dialogs in one go, hence the test on the click. Sticks and pause
// are not touched, so this suits dialogs opened with Pop, and closers that go on to restore the
// controls themselves.
void HubDialogs::Dismiss(Object& dialog) {
  if (!closingForDeath) Hub().sounds->AudioMap_ButtonClick();
  dialog.Hide();
}

// Can be called in a car or on the train as well: Enable_Joysticks gives the sticks back only to a
// player on foot outside the subway.
void HubDialogs::Close(Object& dialog) {
  Dismiss(dialog);
  Hub().hud->Enable_Joysticks();
}

// The counterpart of OpenPaused. The world resumes last, when the dialog is gone and the sticks
// are back.
void HubDialogs::CloseAndResume(Object& dialog) {
  Close(dialog);
  Hub().pause->Resume();
}

// The panel is opened first and then scrolled to its end. On death nothing comes up, but the
// achievement itself is not affected, since it is completed or discovered elsewhere.
void HubDialogs::ShowNewAchievement() {
  if (closingForDeath) return;
  Hub().panels->OpenAchievementsPanel();
  AchievementManager::Instance->SetScrollBarToTheBottomAndAnimateLastAchievement();
}

// Without a click: the achievements panel that follows clicks as it opens, for the dialog's button too.
void HubDialogs::CloseBeforeAchievements(Object& dialog) {
  // All of this runs before the caller gets to ShowNewAchievement, so the Resume below cannot undo
  // what the panel sets up as it opens.
  dialog.Hide();
  Hub().hud->Enable_Joysticks();
  Hub().pause->Resume();
}

// Dialogs with an opener but no Exit method, like this one, have no story step tied to their
// closing; CloseForDeath simply hides them.
void HubDialogs::Dialog_FirstCoin() { Open(*dialog_firstcoin); }
void HubDialogs::Dialog_Survivor() { Open(*dialog_survivor_explanation); }

void HubDialogs::Exit_Dialog_Survivor() {
  Close(*dialog_survivor_explanation);
  // There is no closingForDeath test here: the tutorial has to hear of it however the dialog goes
  // away.
  tutorialManager::Instance->Tutorial_EndDiscussionSurvivor();
}

void HubDialogs::Dialog_Safehouse() {
  Pop(*dialog_safehouse);
  // Pop was used instead of Open because the sticks are taken only from a player on foot. The
  // closer needs no such test, as Enable_Joysticks makes its own.
  if (carSelector::Instance->isCharacterActive) Hub().hud->Disable_Joysticks();
  LogEvent("dialog_safehouse");
}

void HubDialogs::Exit_Dialog_Safehouse() {
  Dismiss(*dialog_safehouse);
  musicManager::Instance->Audio_Music_OFF();
  AchievementManager::Instance->ShowNotification();
  Hub().hud->Enable_Joysticks();
  // What counts is whether the key exists, not its value. The music was switched off above, before
  // the radio is started.
  if (!Prefs::Has("RCONF_RADIO_OFF")) AssetCarRadio::Instance->InitRadio();
}

// Returns at once; the dialog comes up later, from the sequence.
void HubDialogs::Dialog_Daytime() { Run(OpenDaytime()); }

Sequence HubDialogs::OpenDaytime() {
  // Open runs only after this wait, so the player keeps the sticks until the dialog is really
  // there.
  co_await HubPause::WorldSeconds(kDaytimeDelay);
  Open(*dialog_daytime);
}

void HubDialogs::Exit_Dialog_Daytime() {
  Close(*dialog_daytime);
  // Close gives back the sticks alone. This puts up the whole set of controls for where the player
  // is now, which may be a car or the train.
  Hub().hud->RestoreControls();
}

void HubDialogs::Dialog_ChangeQuest() {
  // Shown without the popup sound and without taking any control away, so Dismiss is enough to
  // close it.
  dialog_changeQuest->Show();
  LogEvent("dialog_changequest");
}

void HubDialogs::Exit_Dialog_ChangeQuest() { Dismiss(*dialog_changeQuest); }
void HubDialogs::Dialog_CustomMapTarget() { Pop(*dialog_customMapTarget); }
void HubDialogs::Exit_Dialog_CustomMapTarget() { Dismiss(*dialog_customMapTarget); }
void HubDialogs::Drop_CustomMapTarget() { dialog_customMapTarget->Hide(); }

void HubDialogs::Dialog_SaveTheFarmer() { OpenPaused(*dialog_save_the_farmer); }

void HubDialogs::Exit_Dialog_SaveTheFarmer() {
  CloseBeforeAchievements(*dialog_save_the_farmer);
  // Does nothing on death, so this closer then comes down to hiding the dialog, returning the
  // sticks and resuming.
  ShowNewAchievement();
}

void HubDialogs::Dialog_FarmerSaved() { OpenPaused(*dialog_farmer_saved); }

void HubDialogs::Exit_Dialog_FarmerSaved() {
  CloseBeforeAchievements(*dialog_farmer_saved);
  // The quest and the food carry no death test; only the panel and the review prompt do. Were
  // these two steps skipped, a player who died with the dialog up would have saved the farmer and
  // the story would stand still.
  WaypointControllerAK::Instance->ChangeQuestOrDisplayDialog("1");
  FarmQuest::Instance->StartFoodProduction();
  ShowNewAchievement();
  if (!closingForDeath) Hub().review->Rate_Open_Native();
}

void HubDialogs::Dialog_FarmerFoodNotReady() {
  Pop(*dialog_farmer_food_not_ready);
  // Both statuses are checked afresh on each opening, before the world is paused.
  FarmQuest::Instance->Check_Claim_RV_Status();
  FarmQuest::Instance->Check_Speedup_RV_Status();
  // Used instead of Disable_Joysticks because it also clears the steering buttons in a car and the
  // train's controls in the subway. The closer therefore needs RestoreControls, not Close.
  Hub().hud->HideControls();
  Hub().pause->Pause();
}

void HubDialogs::Exit_Dialog_FarmerFoodNotReady() {
  Dismiss(*dialog_farmer_food_not_ready);
  // Chooses the controls from where the player is at closing, instead of recalling which ones were
  // hidden.
  Hub().hud->RestoreControls();
  Hub().pause->Resume();
}

void HubDialogs::Dialog_FarmerSurvivorsFound() { OpenPaused(*dialog_farmer_survivors_found); }
void HubDialogs::Exit_Dialog_FarmerSurvivorsFound() { CloseAndResume(*dialog_farmer_survivors_found); }
void HubDialogs::Dialog_Guards_Farmer_Not_Saved() { OpenPaused(*dialog_guards_farmer_not_saved); }
void HubDialogs::Exit_Dialog_Guards_Farmer_Not_Saved() { CloseAndResume(*dialog_guards_farmer_not_saved); }
void HubDialogs::Dialog_Guards_Farmer_Saved() { OpenPaused(*dialog_guards_farmer_saved); }

void HubDialogs::Exit_Dialog_Guards_Farmer_Saved() {
  CloseAndResume(*dialog_guards_farmer_saved);
  // No death test: a player who dies with this dialog up still finds the doors opened.
  guardDoorsStript->OpenDoors();
}

void HubDialogs::Dialog_SurvivorsFound() { OpenPaused(*dialog_survivors_found); }

void HubDialogs::Exit_Dialog_SurvivorsFound() {
  CloseAndResume(*dialog_survivors_found);
  // The test is made now and not inside the delayed call, because CloseForDeath clears the flag
  // long before the two seconds are over and the cheer would then sound over the death.
  if (!closingForDeath) {
    CallAfter("Audio_YeahSurvivorsFound", kCheerDelay, [] { Hub().sounds->Audio_YeahSurvivorsFound(); });
  }
}

void HubDialogs::Dialog_SurvivorsSaved() { Open(*dialog_survivors_saved); }
void HubDialogs::Exit_Dialog_SurvivorsSaved() { Close(*dialog_survivors_saved); }

void HubDialogs::Dialog_Find_Battery() { Open(*dialog_findbattery); }

void HubDialogs::Dialog_Battery_Found() {
  Open(*dialog_batteryfound);
  // Completed on opening, so it counts even if a death hides the dialog.
  Complete(*findBatteryAchievementController);
}

// Neither the sticks nor the world are stopped. The review prompt is asked for here on opening,
// where the farmer's and the maps' dialogs ask on closing.
void HubDialogs::Dialog_MetroUnlocked() {
  Pop(*dialog_metrounlocked);
  Hub().review->Rate_Open_Native();
}

void HubDialogs::Exit_Dialog_MetroUnlocked() {
  // Hidden directly and not through Dismiss, since the pickup sound below takes the place of the
  // click. Discover is called on death too.
  dialog_metrounlocked->Hide();
  kill15ZombiesWithMetroAchievementController->Discover();
  if (!closingForDeath) Hub().sounds->Audio_Pick_Ammo_Granade();
  ShowNewAchievement();
}

void HubDialogs::Dialog_GoOutside() {
  Pop(*dialog_goOutside);
  // Pauses without taking the sticks, so the closer dismisses and resumes. CloseAndResume would
  // hand back sticks that this dialog never took.
  Hub().pause->Pause();
}

void HubDialogs::Exit_Dialog_GoOutside() {
  Dismiss(*dialog_goOutside);
  Hub().pause->Resume();
}

// Nothing here counts the pieces or remembers an earlier call: the caller decides when the set is
// complete.
void HubDialogs::Dialog_MapsCollected() {
  Open(*dialog_maps_collected);
  Complete(*findAllMapsAchievementController);
  Hub().analytics->_Firebase_map_20_pickup();
}

void HubDialogs::Exit_Dialog_MapsCollected() {
  Close(*dialog_maps_collected);
  // This may put up dialog_changeQuest in turn, so that dialog has to come after this one in the
  // table of CloseForDeath.
  WaypointControllerAK::Instance->ChangeQuestOrDisplayDialog("2");
  if (!closingForDeath) Hub().review->Rate_Open_Native();
}

void HubDialogs::Activate_Hospital_Key() { Key_Hospital->Show(); }
void HubDialogs::Dialog_ScientistFound() { Open(*dialog_scientistfound); }

void HubDialogs::Dialog_GlassInfo() {
  Open(*dialog_glass_info);
  upgradeWatergunToAcidgunAchievementController->Discover();
}

void HubDialogs::Dialog_GlassInfo_Reminder() { Open(*dialog_glass_info_reminder); }
void HubDialogs::Dialog_Find_Key_Bunker_Tolvy() { Open(*dialog_findkey_bunkertolvy); }
void HubDialogs::Dialog_Key_Bunker_Tolvy_Found() { Open(*dialog_key_bunkertolvyfound); }
void HubDialogs::Dialog_AcidGun_Found() { Open(*dialog_acidgunfound); }

void HubDialogs::CloseForDeath() {
  // Stands for the whole run. Any new way out of this method has to clear it again, or later
  // dialogs would close without their clicks, panels and prompts.
  closingForDeath = true;
  // Dialogs that have a closer, each paired with it. A new dialog with an Exit method needs a row
  // here, above dialog_changeQuest if it can change the quest, or it would stay up over the death.
  const std::pair<Ref<Object>, void (HubDialogs::*)()> closes[] = {
      {dialog_survivor_explanation, &HubDialogs::Exit_Dialog_Survivor},
      {dialog_safehouse, &HubDialogs::Exit_Dialog_Safehouse},
      {dialog_daytime, &HubDialogs::Exit_Dialog_Daytime},
      {dialog_save_the_farmer, &HubDialogs::Exit_Dialog_SaveTheFarmer},
      {dialog_farmer_saved, &HubDialogs::Exit_Dialog_FarmerSaved},
      {dialog_farmer_food_not_ready, &HubDialogs::Exit_Dialog_FarmerFoodNotReady},
      {dialog_farmer_survivors_found, &HubDialogs::Exit_Dialog_FarmerSurvivorsFound},
      {dialog_guards_farmer_not_saved, &HubDialogs::Exit_Dialog_Guards_Farmer_Not_Saved},
      {dialog_guards_farmer_saved, &HubDialogs::Exit_Dialog_Guards_Farmer_Saved},
      {dialog_survivors_found, &HubDialogs::Exit_Dialog_SurvivorsFound},
      {dialog_survivors_saved, &HubDialogs::Exit_Dialog_SurvivorsSaved},
      {dialog_metrounlocked, &HubDialogs::Exit_Dialog_MetroUnlocked},
      {dialog_goOutside, &HubDialogs::Exit_Dialog_GoOutside},
      {dialog_maps_collected, &HubDialogs::Exit_Dialog_MapsCollected},
      // Last: closing one above may ask whether to take up the errand it opened.
      {dialog_changeQuest, &HubDialogs::Exit_Dialog_ChangeQuest},
      {dialog_customMapTarget, &HubDialogs::Exit_Dialog_CustomMapTarget}};
  for (const auto& [dialog, close] : closes) {
    // Running the closer of a dialog that is not up would move the story on without cause, for
    // example open the guards' doors. The test is made as each row is reached: if
    // Exit_Dialog_FarmerSaved puts up dialog_changeQuest, its row further down still finds it and
    // closes it.
    if (dialog->activeSelf()) (this->*close)();
  }
  // These only tell him something, and their buttons only hide them.
  for (const Ref<Object>& dialog :
       {dialog_firstcoin, dialog_findbattery, dialog_batteryfound, dialog_findkey_bunkertolvy,
        dialog_key_bunkertolvyfound, dialog_acidgunfound, dialog_scientistfound, dialog_glass_info,
        dialog_glass_info_reminder, dialog_scientistkilled}) {
    // Hidden without asking whether it is up, since no story step hangs on it.
    dialog->Hide();
  }
  // Cleared only after both loops; from here on the closers sound and reward as usual.
  closingForDeath = false;
}

void HubDialogs::Release_Boss_At_End() {
  // All three or none: if even one of these optional references is unset, no boss is released.
  if (!boss1 || !boss2 || !boss3) return;
  for (const Ref<Object>& boss : {boss1, boss2, boss3}) boss->Show();
}

void HubDialogs::Scientist_Killed_End() {
  // The stored key lets this ending run only once, also across restarts. It is written before the
  // other steps, so a repeated call finds it and leaves.
  if (Prefs::Has("Scientist_Killed")) return;
  Prefs::SetString("Scientist_Killed", "sckil");
  musicManager::Instance->Audio_Music_ScientistKilled();
  // Completes an achievement of its own, so the whole ending completes two.
  Dialog_ScientistKilled();
  LogEvent("hospital_scientist_killed");
  Complete(*achieveVipStatusAchievementController);
}

// Registered as an operation too, and it makes no once-only test itself: the key in
// Scientist_Killed_End guards the ending, not this dialog.
void HubDialogs::Dialog_ScientistKilled() {
  Open(*dialog_scientistkilled);
  Complete(*killMadScientistAchievementController);
}

void HubDialogs::Test_GiveMeMaps() {
  ScoreManager::scoreMap += ScoreManager::kMapPieces - 1;
  ScoreManager::Instance->Update_Score_Map();
  // The real opener, so pressing the button also completes the maps achievement and sends the
  // analytics event. The marker, the key, the music and the stored flag are not part of it and
  // follow by hand.
  Dialog_MapsCollected();
  Hub().hud->UI_Map_Scientist_Revealed();
  Activate_Hospital_Key();
  musicManager::Instance->Audio_Music_MapsCollected();
  Prefs::SetString("Scientist_HQ_Revealed", "shqr");
}

}  // namespace rb
