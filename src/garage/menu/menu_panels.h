#pragma once

#include "platform/scene/component.h"

namespace rb {

// The menu's smaller panels and its links.
class MenuPanels : public Component {
 public:
  static void Describe(Schema<MenuPanels>& type);

  void Open_Rate_Panel();
  void Exit_Rate_Panel();
  void Exit_Credits_Panel();
  void Exit_Quit_Panel();
  void Exit_Skins_Panel();
  void Exit_HOF_Panel();
  void Exit_VIP_Panel();

  // Grants the skin whose video was watched.
  void WatchedAd_Skins();

  Ref<Object> dailyReward_Panel;
  Ref<Object> demolitionUnlockedPanel;
};

}  // namespace rb
