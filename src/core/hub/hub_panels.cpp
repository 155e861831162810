#include "core/hub/hub_panels.h"

#include "platform/scene/schema.h"

namespace rb {

void HubPanels::Describe(Schema<HubPanels>& type) {
  type.Shown("isPetPanel", &HubPanels::isPetPanel)
      .Optional("selectCarPanel", &HubPanels::selectCarPanel)
      .Optional("repairCarPanel", &HubPanels::repairCarPanel)
      .Optional("selectPetPanel", &HubPanels::selectPetPanel)
      .Optional("selectWeaponPanel", &HubPanels::selectWeaponPanel)
      .Operation("Open_CarSelect_Panel", &HubPanels::Open_CarSelect_Panel)
      .Operation("Exit_CarSelect_Panel", &HubPanels::Exit_CarSelect_Panel)
      .Operation("Open_CarRepair_Panel", &HubPanels::Open_CarRepair_Panel)
      .Operation("Exit_CarRepair_Panel", &HubPanels::Exit_CarRepair_Panel)
      .Operation("Open_PetSelectMenu_Panel", &HubPanels::Open_PetSelectMenu_Panel)
      .Operation("Open_PetSelect_Panel", &HubPanels::Open_PetSelect_Panel)
      .Operation("Exit_PetSelect_Panel", &HubPanels::Exit_PetSelect_Panel)
      .Operation("Open_WeaponsSelect_Panel", &HubPanels::Open_WeaponsSelect_Panel)
      .Operation("Exit_WeaponsSelect_Panel", &HubPanels::Exit_WeaponsSelect_Panel)
      .Operation("Open_Car_Ammo_Panel", &HubPanels::Open_Car_Ammo_Panel)
      .Operation("Exit_Car_Ammo_Panel", &HubPanels::Exit_Car_Ammo_Panel)
      .Operation("Open_RepairCar_Ammo_Panel", &HubPanels::Open_RepairCar_Ammo_Panel)
      .Operation("Exit_RepairCar_Ammo_Panel", &HubPanels::Exit_RepairCar_Ammo_Panel)
      .Operation("Open_Weapon_Ammo_Panel", &HubPanels::Open_Weapon_Ammo_Panel)
      .Operation("Exit_Weapon_Ammo_Panel", &HubPanels::Exit_Weapon_Ammo_Panel)
      .Operation("OpenAchievementsPanel", &HubPanels::OpenAchievementsPanel)
      .Operation("CloseAchievementsPanel", &HubPanels::CloseAchievementsPanel)
      .Operation("Open_Barter_Panel", &HubPanels::Open_Barter_Panel)
      .Operation("Exit_Barter_Panel", &HubPanels::Exit_Barter_Panel)
      .Operation("Open_Map_Pieces_Panel", &HubPanels::Open_Map_Pieces_Panel)
      .Operation("Exit_Map_Pieces_Panel", &HubPanels::Exit_Map_Pieces_Panel)
      .Operation("MapButton_Enabled", &HubPanels::MapButton_Enabled)
      .Operation("MapButton_Disabled", &HubPanels::MapButton_Disabled);
}

void HubPanels::Open_CarSelect_Panel() {}          // TODO(#4)
void HubPanels::Exit_CarSelect_Panel() {}          // TODO(#4)
void HubPanels::Open_CarRepair_Panel() {}          // TODO(#4)
void HubPanels::Exit_CarRepair_Panel() {}          // TODO(#4)
void HubPanels::Open_PetSelectMenu_Panel() {}      // TODO(#4)
void HubPanels::Open_PetSelect_Panel() {}          // TODO(#4)
void HubPanels::Exit_PetSelect_Panel() {}          // TODO(#4)
void HubPanels::Open_WeaponsSelect_Panel(bool) {}  // TODO(#4)
void HubPanels::Exit_WeaponsSelect_Panel() {}      // TODO(#4)
void HubPanels::Open_Car_Ammo_Panel() {}           // TODO(#4)
void HubPanels::Exit_Car_Ammo_Panel() {}           // TODO(#4)
void HubPanels::Open_RepairCar_Ammo_Panel() {}     // TODO(#4)
void HubPanels::Exit_RepairCar_Ammo_Panel() {}     // TODO(#4)
void HubPanels::Open_Weapon_Ammo_Panel() {}        // TODO(#4)
void HubPanels::Exit_Weapon_Ammo_Panel() {}        // TODO(#4)
void HubPanels::OpenAchievementsPanel() {}         // TODO(#4)
void HubPanels::CloseAchievementsPanel() {}        // TODO(#4)
void HubPanels::Open_Barter_Panel() {}             // TODO(#4)
void HubPanels::Exit_Barter_Panel() {}             // TODO(#4)
void HubPanels::Open_Map_Pieces_Panel() {}         // TODO(#4)
void HubPanels::Exit_Map_Pieces_Panel() {}         // TODO(#4)
void HubPanels::MapButton_Enabled() {}             // TODO(#4)
void HubPanels::MapButton_Disabled() {}            // TODO(#4)

}  // namespace rb
