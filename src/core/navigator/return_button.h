#pragma once

#include "platform/scene/component.h"

namespace rb {

// Turns the back key into the right action for the screen that last reported itself.
class returnButton : public Component {
 public:
  static void Describe(Schema<returnButton>& type);
  static inline Ref<returnButton> Instance;

  // Screens of the menu.
  void ImInMainMenu();
  void ImInMotoChoose();
  void ImInLocation();
  void ImInLocationMulti();
  void ImInSteering();
  void ImInUnlockCity();
  void ImInVideoAds();
  void ImInPowerEngine();
  void ImInCustomization();
  void ImInSettings();
  void ImInPP();
  void ImInCredits();
  void ImInQuit();
  void ImInRate();
  void ImInSkins();
  void ImInHof();
  void ImInVIP();
  void ImInDailyReward();

  // Screens of the city and the desert.
  void ImInGamePlay();
  void ImInPaused();
  void ImInEndScreen();
  void ImInCarSelect();
  void ImInCarRepair();
  void ImInPetSelect();
  void ImInWeaponSelect();
  void ImInMap();
  void ImInTutorial();

  bool inSkins() const;
  bool inGamePlay() const;

 private:
  void OnCreate() override;
};

}  // namespace rb
