#include "garage/skins/skins_controller_level.h"

#include "platform/scene/schema.h"

namespace rb {

void skinsControllerLevel::Describe(Schema<skinsControllerLevel>& type) {
  type.Shown("isFemaleSkin", &skinsControllerLevel::isFemaleSkin)
      .Shown("isRadiationResistant", &skinsControllerLevel::isRadiationResistant)
      .Operation("Check_Skin_OnLevelStart", &skinsControllerLevel::Check_Skin_OnLevelStart)
      .Operation("SetDefaultSkin", &skinsControllerLevel::SetDefaultSkin)
      .Operation("SetStartSkin", &skinsControllerLevel::SetStartSkin);
}

void skinsControllerLevel::OnCreate() { Instance = this; }

void skinsControllerLevel::Check_Skin_OnLevelStart() {}  // TODO(#8)
void skinsControllerLevel::SetDefaultSkin() {}           // TODO(#8)
void skinsControllerLevel::SetStartSkin() {}             // TODO(#8)

}  // namespace rb
