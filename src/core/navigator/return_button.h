/*
 * Keeps one value, the screen last reported, and lets the back key be answered from it. Screens
 * call their ImIn method when they appear; OnFrame reads the value when the key is released and,
 * in the menu, passes it on to BackInMenu. A report replaces the one before and no history is
 * kept, so whoever closes a screen has to see that the next one is reported, or back goes on
 * answering for the closed one.
 */
#pragma once

#include "platform/scene/component.h"

namespace rb {

// Turns the back key into the right action for the screen that last reported itself.
class returnButton : public Component {
 public:
  static void Describe(Schema<returnButton>& type);
  // Empty until OnCreate has run.
  static inline Ref<returnButton> Instance;

  // Screens of the menu.
  void ImInMainMenu() { screen = Screen::kMainMenu; }
  void ImInMotoChoose() { screen = Screen::kMotoChoose; }
  void ImInLocation() { screen = Screen::kLocation; }
  void ImInLocationMulti() { screen = Screen::kLocationMulti; }
  void ImInSteering() { screen = Screen::kSteering; }
  void ImInUnlockCity() { screen = Screen::kUnlockCity; }
  void ImInVideoAds() { screen = Screen::kVideoAds; }
  void ImInPowerEngine() { screen = Screen::kPowerEngine; }
  void ImInCustomization() { screen = Screen::kCustomization; }
  void ImInSettings() { screen = Screen::kSettings; }
  void ImInPP() { screen = Screen::kPP; }
  void ImInCredits() { screen = Screen::kCredits; }
  void ImInQuit() { screen = Screen::kQuit; }
  void ImInRate() { screen = Screen::kRate; }
  void ImInSkins() { screen = Screen::kSkins; }
  void ImInHof() { screen = Screen::kHof; }
  void ImInVIP() { screen = Screen::kVIP; }
  void ImInDailyReward() { screen = Screen::kDailyReward; }

  // Screens of the city and the desert.
  void ImInGamePlay() { screen = Screen::kGamePlay; }
  void ImInPaused() { screen = Screen::kPaused; }
  // From here down to ImInTutorial, a report turns the back key off in the city and the desert,
  // since OnFrame acts there only on play and on paused.
  void ImInEndScreen() { screen = Screen::kEndScreen; }
  void ImInCarSelect() { screen = Screen::kCarSelect; }
  void ImInCarRepair() { screen = Screen::kCarRepair; }
  void ImInPetSelect() { screen = Screen::kPetSelect; }
  void ImInWeaponSelect() { screen = Screen::kWeaponSelect; }
  void ImInMap() { screen = Screen::kMap; }
  void ImInTutorial() { screen = Screen::kTutorial; }

  bool inSkins() const { return screen == Screen::kSkins; }
  bool inGamePlay() const { return screen == Screen::kGamePlay; }
  bool inPaused() const { return screen == Screen::kPaused; }

 private:
  // The values are only compared by name, so their order carries no meaning. A new menu screen
  // also needs a case in BackInMenu, or back does nothing there.
  enum class Screen {
    kNone,
    kMainMenu,
    kMotoChoose,
    kLocation,
    kLocationMulti,
    kSteering,
    kUnlockCity,
    kVideoAds,
    kPowerEngine,
    kCustomization,
    kSettings,
    kPP,
    kCredits,
    kQuit,
    kRate,
    kSkins,
    kHof,
    kVIP,
    kDailyReward,
    kGamePlay,
    kPaused,
    kEndScreen,
    kCarSelect,
    kCarRepair,
    kPetSelect,
    kWeaponSelect,
    kMap,
    kTutorial
  };

  void OnCreate() override;
  void OnFrame() override;
  void BackInMenu() const;

  // Starts at kNone, for which no scene has an action, so back is ignored until the first report.
  Screen screen = Screen::kNone;
};

}  // namespace rb
