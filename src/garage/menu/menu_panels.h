#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace rb {

class Text;
class rotateCar;
class rotateSkins;

// The menu's smaller panels and its links.
class MenuPanels : public Component {
 public:
  static void Describe(Schema<MenuPanels>& type);

  void Open_Credits_Panel();
  void Exit_Credits_Panel();
  void Open_Quit_Panel();
  void Exit_Quit_Panel();
  void quit();

  void Open_Rate_Panel();
  void Exit_Rate_Panel() { CloseToStart(*ratePanel); }
  void Rate_Button();
  void Rate_No_Button();
  void Rate_Email();
  // For the subject or the body of a mail link.
  static std::string MyEscapeURL(std::string_view text);

  void Check_Stats();
  void Open_HOF_Panel();
  void Exit_HOF_Panel() { CloseToStart(*hofPanel); }
  void Check_VIP_Status();
  void Open_VIP_Panel();
  void Exit_VIP_Panel() { CloseToStart(*vipPanel); }

  void Open_FB_Page();
  void Open_YT_Page();

  void Open_Skins_Panel();
  void Exit_Skins_Panel();
  // On to the choice of a mode.
  void Exit_Skins_SelectButton_Panel();
  // Grants the skin whose video was watched.
  void WatchedAd_Skins();

  // A player who was sent straight to the city hears of Demolition once, on coming back.
  void Check_Demolition_Unlock();
  void Open_CarChoose_For_Demolition_DemUnlock();
  void Exit_DemolitionUnlocked_Panel();

  Ref<Object> dailyReward_Panel;
  Ref<Object> demolitionUnlockedPanel;

 private:
  // These panels take the place of the start panel's buttons.
  void OpenFromStart(Object& panel, std::string_view event);
  void CloseToStart(Object& panel);
  void ShowCredits(bool shown);
  void ViewSkins(bool viewing);

  Ref<Object> CreditsObj, Credits_background, quitPanel, ratePanel, hofPanel, vipPanel, skinsPanel;
  Ref<Object> badge_vip, cameraSkins;
  // The VIP panel's word on whether the player has the badge.
  Ref<Object> vipEarned, vipNotEarned;
  Ref<Text> hof_bycar, hof_bygun, hof_bytotal, hof_bydemolition, hof_multiplayer_kills, hof_multiplayer_wave;
  Ref<rotateCar> _rotateCar;
  Ref<rotateSkins> _rotateSkins;
};

}  // namespace rb
