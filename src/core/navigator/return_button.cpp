#include "core/navigator/return_button.h"

#include "platform/scene/schema.h"

namespace rb {

void returnButton::Describe(Schema<returnButton>& type) {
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

void returnButton::OnCreate() { Instance = this; }

void returnButton::ImInMainMenu() {}                  // TODO(#4)
void returnButton::ImInMotoChoose() {}                // TODO(#4)
void returnButton::ImInLocation() {}                  // TODO(#4)
void returnButton::ImInLocationMulti() {}             // TODO(#4)
void returnButton::ImInSteering() {}                  // TODO(#4)
void returnButton::ImInUnlockCity() {}                // TODO(#4)
void returnButton::ImInVideoAds() {}                  // TODO(#4)
void returnButton::ImInPowerEngine() {}               // TODO(#4)
void returnButton::ImInCustomization() {}             // TODO(#4)
void returnButton::ImInSettings() {}                  // TODO(#4)
void returnButton::ImInPP() {}                        // TODO(#4)
void returnButton::ImInCredits() {}                   // TODO(#4)
void returnButton::ImInQuit() {}                      // TODO(#4)
void returnButton::ImInRate() {}                      // TODO(#4)
void returnButton::ImInSkins() {}                     // TODO(#4)
void returnButton::ImInHof() {}                       // TODO(#4)
void returnButton::ImInVIP() {}                       // TODO(#4)
void returnButton::ImInDailyReward() {}               // TODO(#4)
void returnButton::ImInGamePlay() {}                  // TODO(#4)
void returnButton::ImInPaused() {}                    // TODO(#4)
void returnButton::ImInEndScreen() {}                 // TODO(#4)
void returnButton::ImInCarSelect() {}                 // TODO(#4)
void returnButton::ImInCarRepair() {}                 // TODO(#4)
void returnButton::ImInPetSelect() {}                 // TODO(#4)
void returnButton::ImInWeaponSelect() {}              // TODO(#4)
void returnButton::ImInMap() {}                       // TODO(#4)
void returnButton::ImInTutorial() {}                  // TODO(#4)
bool returnButton::inSkins() const { return {}; }     // TODO(#4)
bool returnButton::inGamePlay() const { return {}; }  // TODO(#4)

}  // namespace rb
