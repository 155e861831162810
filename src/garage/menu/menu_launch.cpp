#include "garage/menu/menu_launch.h"

#include "platform/scene/schema.h"

namespace rb {

void MenuLaunch::Describe(Schema<MenuLaunch>& type) {
  type.Operation("MainMenu", &MenuLaunch::MainMenu)
      .Operation("race", &MenuLaunch::race)
      .Operation("backFromLocation", &MenuLaunch::backFromLocation)
      .Operation("backFromSteering", &MenuLaunch::backFromSteering)
      .Operation("Exit_Multiplayer_Game_modes", &MenuLaunch::Exit_Multiplayer_Game_modes)
      .Operation("SetActivationEvent_City_Default", &MenuLaunch::SetActivationEvent_City_Default)
      .Operation("Check_YT_Button_RC", &MenuLaunch::Check_YT_Button_RC)
      .Operation("Check_Default_City_Settings", &MenuLaunch::Check_Default_City_Settings)
      .Operation("Set_No_GPGS", &MenuLaunch::Set_No_GPGS)
      .Operation("Check_Multi_Game_Mode_Order_RC", &MenuLaunch::Check_Multi_Game_Mode_Order_RC);
}

void MenuLaunch::MainMenu() {}                         // TODO(#8)
void MenuLaunch::race() {}                             // TODO(#8)
void MenuLaunch::backFromLocation() {}                 // TODO(#8)
void MenuLaunch::backFromSteering() {}                 // TODO(#8)
void MenuLaunch::Exit_Multiplayer_Game_modes() {}      // TODO(#8)
void MenuLaunch::SetActivationEvent_City_Default() {}  // TODO(#8)
void MenuLaunch::Check_YT_Button_RC() {}               // TODO(#8)
void MenuLaunch::Check_Default_City_Settings() {}      // TODO(#8)
void MenuLaunch::Set_No_GPGS() {}                      // TODO(#8)
void MenuLaunch::Check_Multi_Game_Mode_Order_RC() {}   // TODO(#8)

}  // namespace rb
