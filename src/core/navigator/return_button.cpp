/*
 * Answers a release of the back key according to the active scene and the last reported screen.
 * The menu has an action for many of its screens, each handed to the garage component that owns
 * the panel. The desert and the city know only two states, play and paused, and switch between
 * them. The screen is not changed here: the panels and scenes report it through the ImIn methods,
 * and a press on a screen without an action does nothing.
 */
#include "core/navigator/return_button.h"

#include "core/hub/hub_panels.h"
#include "core/hub/hub_pause.h"
#include "core/hub/map_manager.h"
#include "garage/menu/garage.h"
#include "garage/menu/menu_launch.h"
#include "garage/menu/menu_panels.h"
#include "garage/menu/menu_settings.h"
#include "garage/rewards/daily_reward.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "vehicles/demolition/desert_options.h"
#include "vehicles/demolition/manager.h"

namespace rb {
namespace {

// The scenes' indices.
constexpr int kMenu = 0, kDesert = 1, kCity = 2;

}  // namespace

void returnButton::Describe(Schema<returnButton>& type) {
  type.Shown("inGamePlay", &returnButton::inGamePlay).Shown("inPaused", &returnButton::inPaused);
  // Each report is registered under its own name, so a new ImIn method needs a line here as well
  // to be among the operations.
  type.Operation("ImInMainMenu", &returnButton::ImInMainMenu)
      .Operation("ImInMotoChoose", &returnButton::ImInMotoChoose)
      .Operation("ImInLocation", &returnButton::ImInLocation)
      .Operation("ImInLocationMulti", &returnButton::ImInLocationMulti)
      .Operation("ImInSteering", &returnButton::ImInSteering)
      .Operation("ImInUnlockCity", &returnButton::ImInUnlockCity)
      .Operation("ImInVideoAds", &returnButton::ImInVideoAds)
      .Operation("ImInPowerEngine", &returnButton::ImInPowerEngine)
      .Operation("ImInCustomization", &returnButton::ImInCustomization)
      .Operation("ImInSettings", &returnButton::ImInSettings)
      .Operation("ImInPP", &returnButton::ImInPP)
      .Operation("ImInCredits", &returnButton::ImInCredits)
      .Operation("ImInQuit", &returnButton::ImInQuit)
      .Operation("ImInRate", &returnButton::ImInRate)
      .Operation("ImInSkins", &returnButton::ImInSkins)
      .Operation("ImInHof", &returnButton::ImInHof)
      .Operation("ImInVIP", &returnButton::ImInVIP)
      .Operation("ImInDailyReward", &returnButton::ImInDailyReward)
      .Operation("ImInGamePlay", &returnButton::ImInGamePlay)
      .Operation("ImInPaused", &returnButton::ImInPaused)
      .Operation("ImInEndScreen", &returnButton::ImInEndScreen)
      .Operation("ImInCarSelect", &returnButton::ImInCarSelect)
      .Operation("ImInCarRepair", &returnButton::ImInCarRepair)
      .Operation("ImInPetSelect", &returnButton::ImInPetSelect)
      .Operation("ImInWeaponSelect", &returnButton::ImInWeaponSelect)
      .Operation("ImInMap", &returnButton::ImInMap)
      .Operation("ImInTutorial", &returnButton::ImInTutorial);
}

// The component created last becomes the Instance, so callers must not use it before OnCreate has
// run.
void returnButton::OnCreate() { Instance = this; }

void returnButton::OnFrame() {
  // Acts on the release, so holding the key down does not repeat the action.
  if (!input::BackReleased()) return;
  // The scene is asked first because the city and the desert share the same screen values. A scene
  // with any other index ignores the key.
  switch (Scenes::activeIndex()) {
    case kMenu:
      return BackInMenu();
    case kDesert:
      // Returning at once keeps one press to one action: if opening the panel reports the paused
      // screen, the next test would otherwise close it again in the same frame.
      if (inGamePlay()) return Manager::Instance->options->openOptionsPanel();
      if (inPaused()) return Manager::Instance->options->closeOptionsPanel();
      return;
    case kCity:
      // Other city screens, such as the map or the car selection, match neither test and leave the
      // key without effect.
      if (inGamePlay()) return mapManager::Instance->pause->pauseMap();
      if (inPaused()) return mapManager::Instance->pause->unpauseMap();
      return;
  }
}

void returnButton::BackInMenu() const {
  const garage& menu = *garage::Instance;
  switch (screen) {
    // Both of these screens lead back to the main menu.
    case Screen::kMotoChoose:
    case Screen::kSettings:
      return menu.launch->MainMenu();
    case Screen::kLocation:
      return menu.launch->backFromLocation();
    case Screen::kSteering:
      return menu.launch->backFromSteering();
    case Screen::kUnlockCity:
      // The way back from the city's unlock screen is through race, not through an exit method of
      // its own.
      return menu.launch->race();
    case Screen::kLocationMulti:
      return menu.launch->Exit_Multiplayer_Game_modes();
    case Screen::kPP:
      return menu.settings->Exit_PP_Panel();
    case Screen::kCredits:
      return menu.panels->Exit_Credits_Panel();
    case Screen::kQuit:
      return menu.panels->Exit_Quit_Panel();
    case Screen::kRate:
      return menu.panels->Exit_Rate_Panel();
    case Screen::kSkins:
      return menu.panels->Exit_Skins_Panel();
    case Screen::kHof:
      return menu.panels->Exit_HOF_Panel();
    case Screen::kVIP:
      return menu.panels->Exit_VIP_Panel();
    case Screen::kDailyReward:
      // The Instance may be empty here, and the press then does nothing.
      if (DailyReward::Instance) DailyReward::Instance->CloseDailyRewardPanel();
      return;
    // The main menu, video ads, power engine and customization screens end here, as does kNone, so
    // back is ignored on them.
    default:
      return;
  }
}

}  // namespace rb
