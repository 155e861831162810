#pragma once

#include "core/hub/hub_duty.h"

namespace rb {

class AchievementController;
class trigger_MetroSurvivors_doors;

// The story's dialogs, and what closing each of them sets in motion.
class HubDialogs : public HubDuty {
 public:
  static void Describe(Schema<HubDialogs>& type);

  void Dialog_FirstCoin();
  void Dialog_Survivor();
  void Exit_Dialog_Survivor();
  void Dialog_Safehouse();
  void Exit_Dialog_Safehouse();
  void Dialog_Daytime();
  void Exit_Dialog_Daytime();
  void Dialog_ChangeQuest();
  void Exit_Dialog_ChangeQuest();
  void Dialog_CustomMapTarget();
  void Exit_Dialog_CustomMapTarget();
  void Drop_CustomMapTarget();  // without a word, as the map shuts under it

  // The farm and the survivors' camp.
  void Dialog_SaveTheFarmer();
  void Exit_Dialog_SaveTheFarmer();
  void Dialog_FarmerSaved();
  void Exit_Dialog_FarmerSaved();
  void Dialog_FarmerFoodNotReady();
  void Exit_Dialog_FarmerFoodNotReady();
  void Dialog_FarmerSurvivorsFound();
  void Exit_Dialog_FarmerSurvivorsFound();
  void Dialog_Guards_Farmer_Not_Saved();
  void Exit_Dialog_Guards_Farmer_Not_Saved();
  void Dialog_Guards_Farmer_Saved();
  void Exit_Dialog_Guards_Farmer_Saved();
  void Dialog_SurvivorsFound();
  void Exit_Dialog_SurvivorsFound();
  void Dialog_SurvivorsSaved();
  void Exit_Dialog_SurvivorsSaved();

  // The metro.
  void Dialog_Find_Battery();
  void Dialog_Battery_Found();
  void Dialog_MetroUnlocked();
  void Exit_Dialog_MetroUnlocked();
  void Dialog_GoOutside();
  void Exit_Dialog_GoOutside();

  // The hunt for the scientist.
  void Dialog_MapsCollected();
  void Exit_Dialog_MapsCollected();
  void Activate_Hospital_Key();
  void Dialog_ScientistFound();
  void Dialog_GlassInfo();
  void Dialog_GlassInfo_Reminder();
  void Dialog_Find_Key_Bunker_Tolvy();
  void Dialog_Key_Bunker_Tolvy_Found();
  void Dialog_AcidGun_Found();
  void Release_Boss_At_End();
  void Scientist_Killed_End();
  void Dialog_ScientistKilled();
  // A developer's button: as if every map piece had been found.
  void Test_GiveMeMaps();

  // The player died with a dialog up: each goes as if he had closed it, so that the story still moves on, but
  // without the sounds, the achievements and the review prompt that would come up over his death.
  void CloseForDeath();

  Ref<Object> dialog_farmer_food_not_ready;

 private:
  // With the popup sound. Open also takes the joysticks away, and Close gives them back.
  void Pop(Object& dialog);
  void Open(Object& dialog);
  void OpenPaused(Object& dialog);
  void Dismiss(Object& dialog);
  void Close(Object& dialog);
  void CloseAndResume(Object& dialog);
  void ShowNewAchievement();
  void CloseBeforeAchievements(Object& dialog);
  Sequence OpenDaytime();

  bool closingForDeath = false;

  Ref<Object> dialog_firstcoin, dialog_survivor_explanation, dialog_safehouse, dialog_daytime, dialog_changeQuest,
      dialog_customMapTarget;
  Ref<Object> dialog_save_the_farmer, dialog_farmer_saved, dialog_farmer_survivors_found,
      dialog_guards_farmer_not_saved, dialog_guards_farmer_saved, dialog_survivors_found, dialog_survivors_saved;
  Ref<Object> dialog_findbattery, dialog_batteryfound, dialog_metrounlocked, dialog_goOutside;
  Ref<Object> dialog_maps_collected, dialog_scientistfound, dialog_glass_info, dialog_glass_info_reminder,
      dialog_findkey_bunkertolvy, dialog_key_bunkertolvyfound, dialog_acidgunfound, dialog_scientistkilled;

  Ref<trigger_MetroSurvivors_doors> guardDoorsStript;
  Ref<Object> Key_Hospital;
  Ref<Object> boss1, boss2, boss3;
  Ref<AchievementController> findBatteryAchievementController;
  Ref<AchievementController> killMadScientistAchievementController;
  Ref<AchievementController> findAllMapsAchievementController;
  Ref<AchievementController> upgradeWatergunToAcidgunAchievementController;
  Ref<AchievementController> achieveVipStatusAchievementController;
  Ref<AchievementController> kill15ZombiesWithMetroAchievementController;
};

}  // namespace rb
