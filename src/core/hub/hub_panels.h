#pragma once

#include "platform/scene/component.h"

namespace rb {

// Opens and closes the city's full-screen panels. What is on them belongs to the showrooms and quests.
class HubPanels : public Component {
 public:
  static void Describe(Schema<HubPanels>& type);

  void Open_CarSelect_Panel();
  void Exit_CarSelect_Panel();
  void Open_CarRepair_Panel();
  void Exit_CarRepair_Panel();
  void Open_PetSelectMenu_Panel();
  void Open_PetSelect_Panel();
  void Exit_PetSelect_Panel();
  void Open_WeaponsSelect_Panel(bool playClick);
  void Exit_WeaponsSelect_Panel();

  void Open_Car_Ammo_Panel();
  void Exit_Car_Ammo_Panel();
  void Open_RepairCar_Ammo_Panel();
  void Exit_RepairCar_Ammo_Panel();
  void Open_Weapon_Ammo_Panel();
  void Exit_Weapon_Ammo_Panel();

  void OpenAchievementsPanel();
  void CloseAchievementsPanel();
  void Open_Barter_Panel();
  void Exit_Barter_Panel();
  void Open_Map_Pieces_Panel();
  void Exit_Map_Pieces_Panel();

  // The map view's HUD, on and off.
  void MapButton_Enabled();
  void MapButton_Disabled();

  bool isPetPanel = false;

  // A video's reward goes to whichever of these is showing.
  Ref<Object> selectCarPanel;
  Ref<Object> repairCarPanel;
  Ref<Object> selectPetPanel;
  Ref<Object> selectWeaponPanel;
};

}  // namespace rb
