#pragma once

#include <array>
#include <string>

#include "garage/skins/skin_table.h"
#include "platform/scene/component.h"

namespace rb {

class ModelRenderer;
class Text;

// A skin as the showroom lists it.
struct Skin {
  static void Describe(Schema<Skin>& type);

  std::string skinName;
  int price = 0;  // coins
};

// The skin showroom of the menu. The character tries on whichever skin is on view.
class skinsController : public Component {
 public:
  static void Describe(Schema<skinsController>& type);
  static inline Ref<skinsController> Instance;

  // Dresses him in the worn skin.
  void Check_Skin_OnLevelStart();
  // Dresses him in the skin on view, and sets the panel for it.
  void Skin_Checker();
  // Picks the second skin's look from its remote switch.
  void RC_Skin2_SquidGame();

  void Up_Arrow() { Step(-1); }
  void Down_Arrow() { Step(1); }
  void Select_Skin_Button() { skins::Wear(skins::OnView()); }
  void Buy_Skin_Button();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void Step(int by);
  void Dress(int skin);
  void leftRightButtonHandler();

  std::array<Skin, skins::kCount> catalogue;
  Ref<ModelRenderer> player_Renderer;
  Ref<Object> upButton, downButton, select_button, buy_button, watchVideo_button, skinLock, isRadiationIco;
  Ref<Text> skinNumber, skinName, skin_price;

  int dressedIn = skins::kDefault;
};

}  // namespace rb
