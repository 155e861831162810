#pragma once

#include "platform/scene/component.h"

namespace rb {

// Dresses the player, on foot or at the wheel, in the skin he wears.
class skinsControllerLevel : public Component {
 public:
  static void Describe(Schema<skinsControllerLevel>& type);
  static inline Ref<skinsControllerLevel> Instance;

  void Check_Skin_OnLevelStart();
  // The first-person view needs the plain figure; the others show the worn skin.
  void SetDefaultSkin();
  void SetStartSkin();

  bool isFemaleSkin = false;
  bool isRadiationResistant = false;

 private:
  void OnCreate() override;
};

}  // namespace rb
