/*
 * Takes the player from the start panel to a loaded scene. play() either opens the mode panel or,
 * for some new players, launches the city at once. A launch shows the loading screen, asks for an
 * ad and schedules the scene load, while its other half replaces the mode keys in Prefs. One-shot
 * flags on the component keep repeated taps from launching twice. The remaining methods show, hide
 * or recolour menu entries according to keys in Prefs, and the return button is told of each
 * change of panel so that it knows where it is.
 */
#include "garage/menu/menu_launch.h"

#include <utility>

#include "core/navigator/return_button.h"
#include "garage/menu/garage.h"
#include "garage/menu/menu_settings.h"
#include "garage/menu/menu_showroom.h"
#include "garage/menu/menu_sounds.h"
#include "garage/menu/releases.h"
#include "platform/net/http.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "services/ads/menu_ads.h"
#include "services/analytics/events.h"
#include "vehicles/car_table.h"

namespace rb {
namespace {

constexpr float kLoadDelay = 0.15f;  // seconds: lets the other half of the launch run, and the ad open

struct ModeKey {
  std::string_view key, marker;
};
constexpr ModeKey kCity{"City_Gameplay", "ci"};
constexpr ModeKey kMatch{"Multiplayer_Gameplay", "mu"};
constexpr ModeKey kCoOp{"Multiplayer_Gameplay_CoOp", "mucoop"};
constexpr ModeKey kDemolition{"Demolishion_Gameplay", "dm"};

// Clears all four keys before writing the chosen ones, so that a mode left from an earlier launch
// cannot mix with the new one. After a co-op game, for instance, choosing the city removes both
// the co-op and the match key.
void SaveMode(std::initializer_list<ModeKey> chosen, std::string_view event) {
  for (const ModeKey& mode : {kCity, kMatch, kCoOp, kDemolition}) Prefs::Delete(mode.key);
  for (const ModeKey& mode : chosen) Prefs::SetString(mode.key, mode.marker);
  LogEvent(event);
}

// Logs the first mode a player ever launches. The key it writes stops later calls, and players who
// have already opened demolition or unlocked the city are past their first choice.
void NoteFirstMode(std::string_view event) {
  if (Prefs::Has("Demolition_Opened") || Prefs::Has("City_Unlocked") || Prefs::Has("FirstGameModeTap")) return;
  Prefs::SetString("FirstGameModeTap", "figamota");
  LogEvent(event);
}

// The list leaves out V1.21, the key that garage::OnStart writes, so that a visit with this
// release is not among the marks asked about.
bool IsReturningPlayer() {
  return PlayedAnyRelease({"V1.0", "V1.03", "V1.04", "V1.05", "V1.06", "V1.09", "V1.10", "V1.11", "V1.12"});
}

// All four conditions must hold. The last key is written by play() once it has shown the mode
// panel, so a player who has seen the choice of modes is not sent past it later.
bool GoesStraightToCity() {
  return Prefs::Has("RCONF_CITY_DEFAULT") && !IsReturningPlayer() && !Prefs::Has("City_Unlocked") &&
         !Prefs::Has("City_Default_Prevent");
}

// With the check switched off, ConnectionLost() is false even when offline, and matches launch
// regardless.
bool ChecksConnection() { return Prefs::Has("RCONF_NETCHECK_ENABLED"); }
bool ConnectionLost() { return ChecksConnection() && !Network::IsReachable(); }
bool CoOpUnlocked() { return Prefs::Has("Multi_Coop_Unlocked"); }

}  // namespace

void MenuLaunch::Describe(Schema<MenuLaunch>& type) {
  type.Field("startPanel", &MenuLaunch::startPanel)
      .Field("startPanelContent", &MenuLaunch::startPanelContent)
      .Field("locationPanel", &MenuLaunch::locationPanel)
      .Field("loading", &MenuLaunch::loading)
      .Field("cameraDefault", &MenuLaunch::cameraDefault)
      .Field("mode_3", &MenuLaunch::mode_3)
      .Optional("mode_4", &MenuLaunch::mode_4)
      .Field("mode_multi_2", &MenuLaunch::mode_multi_2)
      .Field("dialog_connection_lost", &MenuLaunch::dialog_connection_lost)
      .Field("dialog_locked_multi_coop", &MenuLaunch::dialog_locked_multi_coop)
      .Field("skins_button", &MenuLaunch::skins_button)
      .Field("button_achv", &MenuLaunch::button_achv)
      .Field("button_lead", &MenuLaunch::button_lead)
      .Optional("yt_button_menu", &MenuLaunch::yt_button_menu)
      .Field("game2mode_multi_coop_img", &MenuLaunch::game2mode_multi_coop_img)
      .Field("game4mode_multi_coop_img", &MenuLaunch::game4mode_multi_coop_img)
      .Field("multi_coop_img_color", &MenuLaunch::multi_coop_img_color)
      .Field("multi_coop_img_bw", &MenuLaunch::multi_coop_img_bw)
      .Operation("play", &MenuLaunch::play)
      .Operation("MainMenu", &MenuLaunch::MainMenu)
      .Operation("race", &MenuLaunch::race)
      .Operation("back", &MenuLaunch::back)
      .Operation("backFromLocation", &MenuLaunch::backFromLocation)
      .Operation("backFromSteering", &MenuLaunch::backFromSteering)
      .Operation("Open_Multiplayer_modes", &MenuLaunch::Open_Multiplayer_modes)
      .Operation("Exit_Main_Game_modes", &MenuLaunch::Exit_Main_Game_modes)
      .Operation("Exit_Multiplayer_Game_modes", &MenuLaunch::Exit_Multiplayer_Game_modes)
      .Operation("Check_Multi_Coop_Unlock", &MenuLaunch::Check_Multi_Coop_Unlock)
      .Operation("City_Level", &MenuLaunch::City_Level)
      .Operation("City_Gameplay", &MenuLaunch::City_Gameplay)
      .Operation("Multiplayer_Level", &MenuLaunch::Multiplayer_Level)
      .Operation("Multiplayer_Gameplay", &MenuLaunch::Multiplayer_Gameplay)
      .Operation("Multiplayer_Coop_Level", &MenuLaunch::Multiplayer_Coop_Level)
      .Operation("MultiplayerCoOp_Gameplay", &MenuLaunch::MultiplayerCoOp_Gameplay)
      .Operation("Play_Button_Garage", &MenuLaunch::Play_Button_Garage);
}

void MenuLaunch::play() {
  Menu().sounds->AudioMap_ButtonClick();
  HideStartPanel();
  // Both halves are called here because no mode button was pressed to do it. City_Level only
  // schedules the load, so the keys are saved before the scene changes.
  if (GoesStraightToCity()) {
    City_Level();
    City_Gameplay();
  } else {
    ShowModePanel();
    Check_Multi_Coop_Unlock();
    Prefs::SetString("City_Default_Prevent", "cidepr");
  }
  garage::afterSplashScreen = true;
}

void MenuLaunch::HideStartPanel() {
  startPanelContent->Hide();
  startPanel->Hide();
}

void MenuLaunch::ShowModePanel() {
  locationPanel->Show();
  returnButton::Instance->ImInLocation();
}

// Closes the showroom, the settings and the mode panel whichever of them is open, so it can be
// called from any of the three.
void MenuLaunch::MainMenu() {
  startPanelContent->Show();
  startPanel->Show();
  Menu().showroom->SetOpen(false);
  Menu().settings->settingsPanel->Hide();
  locationPanel->Hide();
  returnButton::Instance->ImInMainMenu();
}

void MenuLaunch::race() {
  Menu().sounds->AudioMap_ButtonClick();
  ShowModePanel();
}

void MenuLaunch::backFromLocation() {
  Menu().sounds->AudioMap_ButtonClick();
  MainMenu();
}

void MenuLaunch::Open_Multiplayer_modes() {
  Menu().sounds->AudioMap_ButtonClick();
  mode_multi_2->Show();
  Exit_Main_Game_modes();
  returnButton::Instance->ImInLocationMulti();
  LogEvent("gamemode_multiplayer_panel");
}

void MenuLaunch::Exit_Main_Game_modes() {
  Menu().sounds->AudioMap_ButtonClick();
  mode_3->Hide();
}

void MenuLaunch::Exit_Multiplayer_Game_modes() {
  Menu().sounds->AudioMap_ButtonClick();
  mode_multi_2->Hide();
  mode_3->Show();
  returnButton::Instance->ImInLocation();
}

// Turns an unlocked city into an unlocked co-op mode. The co-op key is what the launch methods
// test, so this has to run before the co-op button can work; the picture follows the city key
// directly.
void MenuLaunch::Check_Multi_Coop_Unlock() {
  const bool open = Prefs::Has("City_Unlocked");
  if (open && !CoOpUnlocked()) Prefs::SetString("Multi_Coop_Unlocked", "mucoun");
  game2mode_multi_coop_img->sprite = game4mode_multi_coop_img->sprite = open ? multi_coop_img_color : multi_coop_img_bw;
}

void MenuLaunch::Check_Multi_Coop_Lock() {
  if (Prefs::Has("City_Unlocked")) return;
  dialog_locked_multi_coop->Show();
  Menu().sounds->AudioMap_ButtonClick();
  LogEvent("gamemode_multiplayer_coop_locked");
}

void MenuLaunch::City_Level() {
  // exchange sets the flag and returns its old value: the first call gets false and goes on, the
  // next gets true and leaves.
  if (std::exchange(cityLevelOnce, true)) return;
  // Not a car of the showroom; garage::OnCreate puts the first car back on the return to the menu.
  Prefs::SetInt("selectedCar", cars::kOnFoot);
  ShowLoadingBehindAd();
  Menu().ads->ShowInterstitial_Menu_City();
  CallAfter("LoadScene_MainMap", kLoadDelay, &MenuLaunch::LoadScene_MainMap);
  NoteFirstMode("gamemode_city_firstmode");
}

void MenuLaunch::City_Gameplay() {
  if (!std::exchange(cityGameplayOnce, true)) SaveMode({kCity}, "gamemode_city");
}

bool MenuLaunch::LaunchMatch(void (MenuAds::*showInterstitial)()) {
  // Checked before the flag is touched, so a failed attempt does not use up the launch and the
  // player can try again once connected.
  if (ConnectionLost()) {
    dialog_connection_lost->Show();
    LogEvent("multiplayer_connection_lost_menu");
    return false;
  }
  // Match and co-op share this flag, so launching either one blocks the other for the rest of the
  // visit.
  if (std::exchange(multiplayerLevelOnce, true)) return false;
  Prefs::SetInt("selectedCar", cars::kOnFoot);
  ShowLoadingBehindAd();
  // The mode's own interstitial is used only when the connection check is on; otherwise both modes
  // fall back to the Admob one.
  std::invoke(ChecksConnection() ? showInterstitial : &MenuAds::ShowInterstitialAdmob, *Menu().ads);
  CallAfter("LoadScene_MainMap", kLoadDelay, &MenuLaunch::LoadScene_MainMap);
  return true;
}

void MenuLaunch::Multiplayer_Level() {
  if (LaunchMatch(&MenuAds::ShowInterstitial_Menu_Multiplayer)) NoteFirstMode("gamemode_multiplayer_firstmode");
}

void MenuLaunch::Multiplayer_Gameplay() {
  // The order of the tests matters: while offline the exchange is not reached, so the keys can
  // still be saved on a later tap.
  if (!ConnectionLost() && !std::exchange(multiplayerGameplayOnce, true)) SaveMode({kMatch}, "gamemode_multiplayer");
}

void MenuLaunch::Multiplayer_Coop_Level() {
  if (!CoOpUnlocked()) return Check_Multi_Coop_Lock();
  // The result is dropped because there is no first mode to note: co-op opens only after the city
  // is unlocked, and NoteFirstMode ignores such players.
  LaunchMatch(&MenuAds::ShowInterstitial_Menu_Multiplayer_Coop);
}

void MenuLaunch::MultiplayerCoOp_Gameplay() {
  if (!CoOpUnlocked() || ConnectionLost() || std::exchange(multiplayerCoOpGameplayOnce, true)) return;
  // Co-op leaves two keys, its own and that of the match, so testing for the match key alone does
  // not tell the two modes apart.
  SaveMode({kCoOp, kMatch}, "gamemode_multiplayer_coop");
}

// One button runs both halves here, keys first. selectedCar is not reset to "on foot" as in the
// other modes, since this one is driven in the chosen car.
void MenuLaunch::Play_Button_Garage() {
  Menu().showroom->Select_Button_Activate();
  Demolishion_Gameplay();
  Demolishion_Level();
}

void MenuLaunch::Demolishion_Gameplay() {
  if (!std::exchange(demolitionGameplayOnce, true)) SaveMode({kDemolition}, "gamemode_demolition");
}

void MenuLaunch::Demolishion_Level() {
  if (std::exchange(demolitionLevelOnce, true)) return;
  Menu().sounds->AudioMap_ButtonClick();
  ShowLoadingBehindAd();
  Menu().ads->ShowInterstitial_Menu_Demolition();
  CallAfter("LoadScene_Desert", kLoadDelay, &MenuLaunch::LoadScene_Desert);
  NoteFirstMode("gamemode_demolition_firstmode");
}

// The launch ad closes onto the loading screen, not onto the menu the player has just left.
void MenuLaunch::ShowLoadingBehindAd() { loading->Show(); }

void MenuLaunch::LoadScene_MainMap() {
  // The city and the matches have separate flags, so tapping both within the 0.15 seconds
  // schedules two loads of this scene; the second ends here.
  if (std::exchange(loadLevelOnce, true)) return;
  loading->Show();
  Scenes::Load("A_MainMap");
}

void MenuLaunch::LoadScene_Desert() {
  loading->Show();
  Scenes::Load("Desert");
}

void MenuLaunch::SetActivationEvent_City_Default() {
  if (!IsReturningPlayer()) LogEvent("activation_event_city_default");
}

void MenuLaunch::Check_YT_Button_RC() {
  if (yt_button_menu && Prefs::Has("RCONF_YT_BUTTON_MENU") && Prefs::Has("City_Unlocked")) yt_button_menu->Show();
}

void MenuLaunch::Check_Default_City_Settings() {
  if (!GoesStraightToCity()) return;
  // The video button is optional in the scene data, hence the null check in the loop.
  for (Object* button : {skins_button, button_lead, button_achv, yt_button_menu}) {
    if (button) button->Hide();
  }
}

void MenuLaunch::Set_No_GPGS() {
  if (!Prefs::Has("RCONF_GPGS_OFF")) return;
  button_achv->Hide();
  button_lead->Hide();
}

// Without a four-entry layout the three-entry one stays as it is. With it, exactly one of the two
// is left active, so the choices never overlap.
void MenuLaunch::Check_Multi_Game_Mode_Order_RC() {
  if (!mode_4) return;
  const bool four = Prefs::Has("RCONF_MODES_4");
  mode_4->SetActive(four);
  mode_3->SetActive(!four);
}

}  // namespace rb
