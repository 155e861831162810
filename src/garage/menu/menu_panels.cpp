/*
 * Opens and closes the panels that lie over the start panel, and fills in the hall of fame and VIP
 * status from saved counters. Most panels go through OpenFromStart and CloseToStart, which swap
 * them with the start panel's content; the opener then tells the return button where the player
 * is, while CloseToStart does that itself. The skins panel also swaps cameras and turntables.
 * garage::OnStart runs the Check methods once for each visit, so the figures are those saved when
 * the menu came up.
 */
#include "garage/menu/menu_panels.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/navigator/return_button.h"
#include "garage/menu/garage.h"
#include "garage/menu/menu_launch.h"
#include "garage/menu/menu_settings.h"
#include "garage/menu/menu_showroom.h"
#include "garage/menu/menu_sounds.h"
#include "garage/menu/turntables.h"
#include "garage/skins/skin_table.h"
#include "garage/skins/skins_controller.h"
#include "platform/math/math.h"
#include "platform/scene/schema.h"
#include "platform/services/sharing.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/storage/text.h"
#include "platform/ui/text.h"
#include "services/analytics/menu_analytics.h"

namespace rb {
namespace {

// Either threshold is enough for VIP status, and both are inclusive: the 150th kill or the tenth
// reward day earns it.
constexpr int kKillsForVip = 150;
constexpr int kRewardDaysForVip = 10;

void MarkRated() { Prefs::SetString("Already_Rated", "alra"); }

}  // namespace

void MenuPanels::Describe(Schema<MenuPanels>& type) {
  type.Field("dailyReward_Panel", &MenuPanels::dailyReward_Panel)
      .Field("demolitionUnlockedPanel", &MenuPanels::demolitionUnlockedPanel)
      .Field("CreditsObj", &MenuPanels::CreditsObj)
      .Field("Credits_background", &MenuPanels::Credits_background)
      .Field("quitPanel", &MenuPanels::quitPanel)
      .Field("ratePanel", &MenuPanels::ratePanel)
      .Field("hofPanel", &MenuPanels::hofPanel)
      .Field("vipPanel", &MenuPanels::vipPanel)
      .Field("skinsPanel", &MenuPanels::skinsPanel)
      .Optional("badge_vip", &MenuPanels::badge_vip)
      .Optional("vipEarned", &MenuPanels::vipEarned)
      .Optional("vipNotEarned", &MenuPanels::vipNotEarned)
      .Field("cameraSkins", &MenuPanels::cameraSkins)
      .Field("hof_bycar", &MenuPanels::hof_bycar)
      .Field("hof_bygun", &MenuPanels::hof_bygun)
      .Field("hof_bytotal", &MenuPanels::hof_bytotal)
      .Field("hof_bydemolition", &MenuPanels::hof_bydemolition)
      .Field("hof_multiplayer_kills", &MenuPanels::hof_multiplayer_kills)
      .Field("hof_multiplayer_wave", &MenuPanels::hof_multiplayer_wave)
      .Field("_rotateCar", &MenuPanels::_rotateCar)
      .Field("_rotateSkins", &MenuPanels::_rotateSkins)
      .Operation("Open_Credits_Panel", &MenuPanels::Open_Credits_Panel)
      .Operation("Exit_Credits_Panel", &MenuPanels::Exit_Credits_Panel)
      .Operation("Open_Quit_Panel", &MenuPanels::Open_Quit_Panel)
      .Operation("Exit_Quit_Panel", &MenuPanels::Exit_Quit_Panel)
      .Operation("quit", &MenuPanels::quit)
      .Operation("Open_Rate_Panel", &MenuPanels::Open_Rate_Panel)
      .Operation("Exit_Rate_Panel", &MenuPanels::Exit_Rate_Panel)
      .Operation("Rate_Button", &MenuPanels::Rate_Button)
      .Operation("Rate_No_Button", &MenuPanels::Rate_No_Button)
      .Operation("Rate_Email", &MenuPanels::Rate_Email)
      .Operation("Open_HOF_Panel", &MenuPanels::Open_HOF_Panel)
      .Operation("Exit_HOF_Panel", &MenuPanels::Exit_HOF_Panel)
      .Operation("Open_VIP_Panel", &MenuPanels::Open_VIP_Panel)
      .Operation("Exit_VIP_Panel", &MenuPanels::Exit_VIP_Panel)
      .Operation("Open_FB_Page", &MenuPanels::Open_FB_Page)
      .Operation("Open_YT_Page", &MenuPanels::Open_YT_Page)
      .Operation("Open_Skins_Panel", &MenuPanels::Open_Skins_Panel)
      .Operation("Exit_Skins_Panel", &MenuPanels::Exit_Skins_Panel)
      .Operation("Exit_Skins_SelectButton_Panel", &MenuPanels::Exit_Skins_SelectButton_Panel)
      .Operation("Open_CarChoose_For_Demolition_DemUnlock", &MenuPanels::Open_CarChoose_For_Demolition_DemUnlock)
      .Operation("Exit_DemolitionUnlocked_Panel", &MenuPanels::Exit_DemolitionUnlocked_Panel);
}

// Leaves the return button alone, because each panel has its own state there; a caller must set it
// afterwards, or the button would still act as on the previous screen.
void MenuPanels::OpenFromStart(Object& panel, std::string_view event) {
  Menu().sounds->AudioMap_Popup();
  panel.Show();
  Menu().launch->startPanelContent->Hide();
  LogEvent(event);
}

void MenuPanels::CloseToStart(Object& panel) {
  Menu().sounds->AudioMap_ButtonClick();
  panel.Hide();
  Menu().launch->startPanelContent->Show();
  returnButton::Instance->ImInMainMenu();
}

// Credits are opened from the settings, so the two are kept opposite: one is hidden whenever the
// other is shown.
void MenuPanels::ShowCredits(bool shown) {
  Menu().settings->settingsPanel->SetActive(!shown);
  CreditsObj->SetActive(shown);
  Credits_background->SetActive(shown);
}

void MenuPanels::Open_Credits_Panel() {
  Menu().sounds->AudioMap_Popup();
  ShowCredits(true);
  Prefs::SetString("WasCredits", "wascr");
  returnButton::Instance->ImInCredits();
}

void MenuPanels::Exit_Credits_Panel() {
  Menu().sounds->AudioMap_ButtonClick();
  ShowCredits(false);
  // Back to the settings and not to the start panel, which is why CloseToStart is not used here.
  returnButton::Instance->ImInSettings();
}

void MenuPanels::Open_Quit_Panel() {
  Menu().sounds->AudioMap_Popup();
  // The start panel's content stays visible behind this question, unlike with the panels opened by
  // OpenFromStart.
  quitPanel->Show();
  returnButton::Instance->ImInQuit();
}

void MenuPanels::Exit_Quit_Panel() { CloseToStart(*quitPanel); }

void MenuPanels::quit() { Scenes::Quit(); }

void MenuPanels::Open_Rate_Panel() {
  OpenFromStart(*ratePanel, "panel_rate");
  returnButton::Instance->ImInRate();
}

void MenuPanels::Rate_Button() {
  Links::Open(Settings::Text("links.store"));
  Exit_Rate_Panel();
  // Records that the store page was asked for; whether a rating was left there is not known here.
  MarkRated();
  LogEvent("rate_openurl");
}

// Leaves the rated mark unset, so a refusal is not stored as a rating.
void MenuPanels::Rate_No_Button() {
  Exit_Rate_Panel();
  LogEvent("rate_nothanks");
}

void MenuPanels::Rate_Email() {
  Exit_Rate_Panel();
  MarkRated();
  LogEvent("rate_email");
}

std::string MenuPanels::MyEscapeURL(std::string_view text) { return EscapeUrl(text); }

void MenuPanels::Check_Stats() {
  const int kills = Prefs::GetInt("COUNT_DEATHS_ALL");
  // Kills by gun are not stored but derived as the total less those by car: 150 and 40 give 110,
  // while 10 and 40 give -30, shown as 0. The subtraction is done in 64 bits because a total of
  // 2147483647 less -1 would overflow an int; the clamp brings it back into range.
  const int killsByCar = Prefs::GetInt("COUNT_DEATHS_CAR");
  hof_bycar->SetNumber(killsByCar);
  // Counts from a damaged save may disagree, or lie at the ends of what they can hold.
  hof_bygun->SetNumber(
      static_cast<int>(std::clamp<int64_t>(int64_t{kills} - killsByCar, 0, std::numeric_limits<int>::max())));
  hof_bytotal->SetNumber(kills);
  // The record is stored as a float. Cutting the fraction first rounds towards zero, so 12.9 shows
  // as 12 and -0.5 as 0, where flooring alone would give -1.
  hof_bydemolition->SetNumber(FloorToInt(std::trunc(Prefs::GetFloat("bestDestroyedCars"))));
  hof_multiplayer_kills->SetNumber(Prefs::GetInt("COUNT_BOT_DEATHS_ALL"));
  hof_multiplayer_wave->SetNumber(Prefs::GetInt("COOP_MAX_WAVE"));
}

void MenuPanels::Open_HOF_Panel() {
  OpenFromStart(*hofPanel, "panel_halloffame");
  returnButton::Instance->ImInHof();
}

// Any one of three feats is enough: the kills, the reward days or the scientist. The badge is only
// ever switched on here, while the two VIP texts are set both ways. All three objects are optional
// in the scene data, so each is tested before use.
void MenuPanels::Check_VIP_Status() {
  const bool earned = Prefs::GetInt("COUNT_DEATHS_ALL") >= kKillsForVip ||
                      Prefs::GetInt("DailyRewardDay") >= kRewardDaysForVip || Prefs::Has("Scientist_Killed");
  if (earned && badge_vip) badge_vip->Show();
  if (vipEarned) vipEarned->SetActive(earned);
  if (vipNotEarned) vipNotEarned->SetActive(!earned);
}

void MenuPanels::Open_VIP_Panel() {
  OpenFromStart(*vipPanel, "panel_vip");
  returnButton::Instance->ImInVIP();
}

void MenuPanels::Open_FB_Page() {
  Links::Open(Settings::Text("links.socialPage"));
  LogEvent("facebook_url_opened");
}

void MenuPanels::Open_YT_Page() {
  Links::Open(Settings::Text("links.videoChannel"));
  LogEvent("youtube_url_opened");
}

// Switches between the car view and the skin view. Camera and turntable change together, so that
// the model being turned is the one on screen.
void MenuPanels::ViewSkins(bool viewing) {
  Menu().launch->cameraDefault->SetActive(!viewing);
  cameraSkins->SetActive(viewing);
  _rotateCar->SetEnabled(!viewing);
  _rotateSkins->SetEnabled(viewing);
  // The skin on view need not be the worn one, and the buttons must be those of the one on view.
  if (viewing) {
    skinsController::Instance->Skin_Checker();
  } else {
    skinsController::Instance->Check_Skin_OnLevelStart();
  }
}

void MenuPanels::Open_Skins_Panel() {
  OpenFromStart(*skinsPanel, "panel_skins");
  ViewSkins(true);
  returnButton::Instance->ImInSkins();
}

void MenuPanels::Exit_Skins_Panel() {
  CloseToStart(*skinsPanel);
  ViewSkins(false);
}

// Leaves the skins for the mode panel instead of the start panel. The start content therefore
// stays hidden, and ShowModePanel sets the return button.
void MenuPanels::Exit_Skins_SelectButton_Panel() {
  Menu().sounds->AudioMap_ButtonClick();
  skinsPanel->Hide();
  Menu().launch->ShowModePanel();
  ViewSkins(false);
}

void MenuPanels::WatchedAd_Skins() {
  // Two skins are earned by video. Any skin on view other than the first of them counts as the
  // second, so this must run while the rewarded skin is still on view.
  const int skin = skins::OnView() == skins::kFirstByVideo ? skins::kFirstByVideo : skins::kSecondByVideo;
  skins::Unlock(skin);
  Menu().analytics->_Firebase_Skin_Unlocked(skin);
  // The skin on view has just changed from locked to owned, so its buttons are brought up to date.
  skinsController::Instance->Skin_Checker();
}

void MenuPanels::Check_Demolition_Unlock() {
  // Meant for players whom play() sent straight into the city: the prevent key is missing, so they
  // have not been shown the mode panel, and they have since unlocked the city.
  if (!Prefs::Has("City_Unlocked") || !Prefs::Has("RCONF_CITY_DEFAULT") || Prefs::Has("Demolition_Unlock_Shown") ||
      Prefs::Has("City_Default_Prevent")) {
    return;
  }
  demolitionUnlockedPanel->Show();
  // Written as soon as the panel appears, not when it is answered, so it is offered once per save
  // even if the player chooses "later" or leaves the game.
  Prefs::SetString("Demolition_Unlock_Shown", "demounlch");
  LogEvent("demolition_unlocked_panel");
}

void MenuPanels::Open_CarChoose_For_Demolition_DemUnlock() {
  Menu().sounds->AudioMap_ButtonClick();
  // The start panel goes first, since the showroom takes its place; the mode panel is skipped.
  Menu().launch->HideStartPanel();
  Menu().showroom->Open();
  demolitionUnlockedPanel->Hide();
  LogEvent("demolition_unlocked_play");
}

void MenuPanels::Exit_DemolitionUnlocked_Panel() {
  demolitionUnlockedPanel->Hide();
  LogEvent("demolition_unlocked_later");
}

}  // namespace rb
