#pragma once

#include "platform/scene/component.h"

namespace rb {

// The story's dialogs, and what closing each of them sets in motion.
class HubDialogs : public Component {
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

  Ref<Object> dialog_farmer_food_not_ready;
};

}  // namespace rb
