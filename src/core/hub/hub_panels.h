#pragma once

#include <array>
#include <vector>

#include "core/hub/hub_duty.h"
#include "core/score/score_manager.h"

namespace rb {

class Image;

// Opens and closes the city's full-screen panels. What is on them belongs to the showrooms and quests.
class HubPanels : public HubDuty {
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
  // The sound of a new piece, once in each opening of the panel.
  void Sound_Map_Piece_Reductor();

  // The map view's HUD, on and off.
  void MapButton_Enabled();
  void MapButton_Disabled();

  // Shuts the car, repair, pet and weapon panels without giving the HUD back: the player is dead, or the match over.
  void AbandonShowrooms();
  // The same for the barter and the map pieces: the player is dead.
  void AbandonStoryPanels();

  bool isPetPanel = false;

  // A video's reward goes to whichever of these is showing.
  Ref<Object> selectCarPanel;
  Ref<Object> repairCarPanel;
  Ref<Object> selectPetPanel;
  Ref<Object> selectWeaponPanel;

 private:
  void EnterShowroom(Object& panel, bool playClick = true);
  void EnterCarShowroom(Object& panel);
  void LeaveShowroom(Object& panel);
  void LeaveCarShowroom(Object& panel);
  void SwitchWithClick(Object& panel, bool shown);
  // The first map's hint has done its work once he has set a target.
  void OnFrame() override;
  void KeepDistrictsClearOfMapWords();

  Ref<Object> carAmmoPanel, repairCarAmmoPanel, weaponAmmoPanel;
  Ref<Object> barterPanel;
  Ref<Object> mapPiecesPanel;
  std::array<Ref<Image>, ScoreManager::kMapPieces> mapPieces;
  bool doOnceMapSound = false;
  bool targetSetWhenMapOpened = false;
  Ref<Object> button_map_bckgr, map_legend, map_target_tutorial;
  // The map view's own words and plates, the first map's hint among them, which no district's name may run under.
  std::vector<Ref<Object>> mapWords;
};

}  // namespace rb
