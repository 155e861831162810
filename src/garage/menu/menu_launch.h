#pragma once

#include "platform/scene/component.h"

namespace rb {

// The start panel, the choice of a mode and its launch.
class MenuLaunch : public Component {
 public:
  static void Describe(Schema<MenuLaunch>& type);

  // Ways back.
  void MainMenu();
  void race();
  void backFromLocation();
  void backFromSteering();
  void Exit_Multiplayer_Game_modes();

  // The splash and the remote values adjust what the menu offers.
  void SetActivationEvent_City_Default();
  void Check_YT_Button_RC();
  void Check_Default_City_Settings();
  void Set_No_GPGS();
  void Check_Multi_Game_Mode_Order_RC();
};

}  // namespace rb
