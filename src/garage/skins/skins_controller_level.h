#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace rb {

class ModelRenderer;

// Dresses the player, on foot or at the wheel, in the skin he wears.
class skinsControllerLevel : public Component {
 public:
  static void Describe(Schema<skinsControllerLevel>& type);
  static inline Ref<skinsControllerLevel> Instance;

  // Call it whenever "selectedCar" has changed.
  void Check_Skin_OnLevelStart();
  // The first-person view needs the plain figure; the others show the worn skin.
  void SetDefaultSkin();
  void SetStartSkin();

  // Raised once he has been dressed on foot.
  bool isFemaleSkin = false;
  bool isRadiationResistant = false;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { Check_Skin_OnLevelStart(); }
  void DressCharacter(int skin);

  Ref<ModelRenderer> character_Renderer;             // empty where nobody walks
  std::vector<Ref<ModelRenderer>> player_Renderers;  // the drivers, by car index
};

}  // namespace rb
