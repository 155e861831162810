/*
 * Puts the worn skin's model on the walking character and, when the player drives, on the driver
 * of the selected car. The saved car number and the worn skin are read afresh at each check, so a
 * later change shows only after another call.
 */
#include "garage/skins/skins_controller_level.h"

#include "garage/skins/skin_table.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/car_table.h"

namespace rb {

void skinsControllerLevel::Describe(Schema<skinsControllerLevel>& type) {
  type.Optional("character_Renderer", &skinsControllerLevel::character_Renderer)
      .Field("player_Renderers", &skinsControllerLevel::player_Renderers)
      .Shown("isFemaleSkin", &skinsControllerLevel::isFemaleSkin)
      .Shown("isRadiationResistant", &skinsControllerLevel::isRadiationResistant);
}

void skinsControllerLevel::Check_Skin_OnLevelStart() {
  const int carNumber = Prefs::GetInt("selectedCar");
  const int skin = skins::Worn();
  DressCharacter(skin);
  if (carNumber == cars::kOnFoot) {
    isRadiationResistant = skins::IsRadiationResistant(skin);
    isFemaleSkin = skins::IsFemale(skin);
  } else if (carNumber >= 0 && carNumber < std::ssize(player_Renderers) && player_Renderers[carNumber]) {
    player_Renderers[carNumber]->SetModel(skins::ModelOf(skin));
  }
}

void skinsControllerLevel::SetDefaultSkin() { DressCharacter(skins::kDefault); }

void skinsControllerLevel::SetStartSkin() { DressCharacter(skins::Worn()); }

void skinsControllerLevel::DressCharacter(int skin) {
  if (character_Renderer) character_Renderer->SetModel(skins::ModelOf(skin));
}

}  // namespace rb
