#include "garage/menu/menu_panels.h"

#include "platform/scene/schema.h"

namespace rb {

void MenuPanels::Describe(Schema<MenuPanels>& type) {
  type.Optional("dailyReward_Panel", &MenuPanels::dailyReward_Panel)
      .Optional("demolitionUnlockedPanel", &MenuPanels::demolitionUnlockedPanel)
      .Operation("Open_Rate_Panel", &MenuPanels::Open_Rate_Panel)
      .Operation("Exit_Rate_Panel", &MenuPanels::Exit_Rate_Panel)
      .Operation("Exit_Credits_Panel", &MenuPanels::Exit_Credits_Panel)
      .Operation("Exit_Quit_Panel", &MenuPanels::Exit_Quit_Panel)
      .Operation("Exit_Skins_Panel", &MenuPanels::Exit_Skins_Panel)
      .Operation("Exit_HOF_Panel", &MenuPanels::Exit_HOF_Panel)
      .Operation("Exit_VIP_Panel", &MenuPanels::Exit_VIP_Panel)
      .Operation("WatchedAd_Skins", &MenuPanels::WatchedAd_Skins);
}

void MenuPanels::Open_Rate_Panel() {}     // TODO(#8)
void MenuPanels::Exit_Rate_Panel() {}     // TODO(#8)
void MenuPanels::Exit_Credits_Panel() {}  // TODO(#8)
void MenuPanels::Exit_Quit_Panel() {}     // TODO(#8)
void MenuPanels::Exit_Skins_Panel() {}    // TODO(#8)
void MenuPanels::Exit_HOF_Panel() {}      // TODO(#8)
void MenuPanels::Exit_VIP_Panel() {}      // TODO(#8)
void MenuPanels::WatchedAd_Skins() {}     // TODO(#8)

}  // namespace rb
