#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace rb {

class Image;
class MenuAds;

// The start panel, the choice of a mode and its launch.
class MenuLaunch : public Component {
 public:
  static void Describe(Schema<MenuLaunch>& type);

  // Between the start panel and the modes.
  void play();
  void MainMenu();
  void race();
  void back() { locationPanel->Hide(); }
  void backFromLocation();
  void backFromSteering() { race(); }
  void Open_Multiplayer_modes();
  void Exit_Main_Game_modes();
  void Exit_Multiplayer_Game_modes();
  void Check_Multi_Coop_Unlock();
  void ShowModePanel();
  void HideStartPanel();

  // A mode's button calls both of its halves: `Level` starts the load, `Gameplay` leaves the keys that tell the next
  // scene what to be. Each half runs at most once in a visit.
  void City_Level();
  void City_Gameplay();
  void Multiplayer_Level();
  void Multiplayer_Gameplay();
  void Multiplayer_Coop_Level();
  void MultiplayerCoOp_Gameplay();
  void Play_Button_Garage();

  // The splash and the remote values adjust what the menu offers.
  void SetActivationEvent_City_Default();
  void Check_YT_Button_RC();
  void Check_Default_City_Settings();
  void Set_No_GPGS();
  void Check_Multi_Game_Mode_Order_RC();

  Ref<Object> startPanelContent;
  Ref<Object> cameraDefault;

 private:
  void Check_Multi_Coop_Lock();
  // False when there is no connection, or a match has been launched already.
  bool LaunchMatch(void (MenuAds::*showInterstitial)());
  void Demolishion_Level();
  void Demolishion_Gameplay();
  void ShowLoadingBehindAd();
  void LoadScene_MainMap();
  void LoadScene_Desert();

  Ref<Object> startPanel, locationPanel, loading;
  Ref<Object> mode_3, mode_4, mode_multi_2;  // layouts of the mode panel, by their number of entries
  Ref<Object> dialog_connection_lost, dialog_locked_multi_coop;
  Ref<Object> skins_button, button_achv, button_lead, yt_button_menu;
  Ref<Image> game2mode_multi_coop_img, game4mode_multi_coop_img;
  Sprite multi_coop_img_color, multi_coop_img_bw;

  bool cityLevelOnce = false, cityGameplayOnce = false;
  bool demolitionLevelOnce = false, demolitionGameplayOnce = false;
  bool multiplayerLevelOnce = false, multiplayerGameplayOnce = false, multiplayerCoOpGameplayOnce = false;
  bool loadLevelOnce = false;
};

}  // namespace rb
