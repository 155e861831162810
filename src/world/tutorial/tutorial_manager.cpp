#include "world/tutorial/tutorial_manager.h"

#include "platform/scene/schema.h"

namespace rb {

void tutorialManager::Describe(Schema<tutorialManager>& type) {
  type.Operation("Tutorial_EndDiscussionSurvivor", &tutorialManager::Tutorial_EndDiscussionSurvivor)
      .Operation("Tutorial_EnterCar", &tutorialManager::Tutorial_EnterCar)
      .Operation("Tutorial_EnterCarOff", &tutorialManager::Tutorial_EnterCarOff)
      .Operation("Tutorial_EnterCar_Done", &tutorialManager::Tutorial_EnterCar_Done)
      .Operation("Arrow_SafeHouse_Start", &tutorialManager::Arrow_SafeHouse_Start)
      .Operation("Tutorial_SelectCar", &tutorialManager::Tutorial_SelectCar)
      .Operation("Tutorial_Map", &tutorialManager::Tutorial_Map)
      .Operation("MultiplayerTutorialWeaponSelect", &tutorialManager::MultiplayerTutorialWeaponSelect)
      .Operation("FinishMultiplayerTutorialIfNotFinishedYet",
                 &tutorialManager::FinishMultiplayerTutorialIfNotFinishedYet);
}

void tutorialManager::OnCreate() { Instance = this; }

void tutorialManager::Tutorial_EndDiscussionSurvivor() {}             // TODO(#9)
void tutorialManager::Tutorial_EnterCar() {}                          // TODO(#9)
void tutorialManager::Tutorial_EnterCarOff() {}                       // TODO(#9)
void tutorialManager::Tutorial_EnterCar_Done() {}                     // TODO(#9)
void tutorialManager::Arrow_SafeHouse_Start() {}                      // TODO(#9)
void tutorialManager::Tutorial_SelectCar() {}                         // TODO(#9)
void tutorialManager::Tutorial_Map() {}                               // TODO(#9)
void tutorialManager::MultiplayerTutorialWeaponSelect() {}            // TODO(#9)
void tutorialManager::FinishMultiplayerTutorialIfNotFinishedYet() {}  // TODO(#9)

}  // namespace rb
