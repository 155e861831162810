#include "multiplayer/match/hub_match_dialogs.h"

#include "platform/scene/schema.h"

namespace rb {

void HubMatchDialogs::Describe(Schema<HubMatchDialogs>& type) {
  type.Optional("dialog_cooldown", &HubMatchDialogs::dialog_cooldown)
      .Optional("dialog_multiplayerEndRanking", &HubMatchDialogs::dialog_multiplayerEndRanking)
      .Optional("dialog_multiplayerCoOpEndRanking", &HubMatchDialogs::dialog_multiplayerCoOpEndRanking)
      .Optional("dialog_multiplayerGunOffer", &HubMatchDialogs::dialog_multiplayerGunOffer)
      .Optional("dialog_multiplayerUnlockCar", &HubMatchDialogs::dialog_multiplayerUnlockCar)
      .Operation("Dialog_SearchingForUsers", &HubMatchDialogs::Dialog_SearchingForUsers)
      .Operation("Exit_Dialog_SearchingForUsers", &HubMatchDialogs::Exit_Dialog_SearchingForUsers)
      .Operation("Dialog_Wave", &HubMatchDialogs::Dialog_Wave)
      .Operation("Exit_Dialog_Wave", &HubMatchDialogs::Exit_Dialog_Wave)
      .Operation("Dialog_Cooldown", &HubMatchDialogs::Dialog_Cooldown)
      .Operation("Exit_Dialog_Cooldown", &HubMatchDialogs::Exit_Dialog_Cooldown)
      .Operation("Dialog_MultiplayerEndRanking", &HubMatchDialogs::Dialog_MultiplayerEndRanking)
      .Operation("Exit_Dialog_MultiplayerEndRanking", &HubMatchDialogs::Exit_Dialog_MultiplayerEndRanking)
      .Operation("Dialog_MultiplayerCoOpEndRanking", &HubMatchDialogs::Dialog_MultiplayerCoOpEndRanking)
      .Operation("Exit_Dialog_MultiplayerCoOpEndRanking", &HubMatchDialogs::Exit_Dialog_MultiplayerCoOpEndRanking)
      .Operation("Dialog_MultiplayerGunOffer", &HubMatchDialogs::Dialog_MultiplayerGunOffer)
      .Operation("Exit_Dialog_MultiplayerGunOffer", &HubMatchDialogs::Exit_Dialog_MultiplayerGunOffer)
      .Operation("Exit_Dialog_MultiplayerGunOffer_Dismiss", &HubMatchDialogs::Exit_Dialog_MultiplayerGunOffer_Dismiss)
      .Operation("Dialog_MultiplayerUnlockCar", &HubMatchDialogs::Dialog_MultiplayerUnlockCar)
      .Operation("Exit_Dialog_MultiplayerUnlockCar", &HubMatchDialogs::Exit_Dialog_MultiplayerUnlockCar)
      .Operation("Exit_Dialog_MultiplayerUnlockCar_Dismissed",
                 &HubMatchDialogs::Exit_Dialog_MultiplayerUnlockCar_Dismissed);
}

void HubMatchDialogs::Dialog_SearchingForUsers() {}                                // TODO(#11)
void HubMatchDialogs::Exit_Dialog_SearchingForUsers() {}                           // TODO(#11)
void HubMatchDialogs::Dialog_Wave() {}                                             // TODO(#11)
void HubMatchDialogs::Exit_Dialog_Wave() {}                                        // TODO(#11)
void HubMatchDialogs::Dialog_Cooldown() {}                                         // TODO(#11)
void HubMatchDialogs::Exit_Dialog_Cooldown() {}                                    // TODO(#11)
void HubMatchDialogs::Dialog_MultiplayerEndRanking() {}                            // TODO(#11)
void HubMatchDialogs::Exit_Dialog_MultiplayerEndRanking() {}                       // TODO(#11)
void HubMatchDialogs::Dialog_MultiplayerCoOpEndRanking() {}                        // TODO(#11)
void HubMatchDialogs::Exit_Dialog_MultiplayerCoOpEndRanking() {}                   // TODO(#11)
void HubMatchDialogs::Dialog_MultiplayerGunOffer() {}                              // TODO(#11)
void HubMatchDialogs::Exit_Dialog_MultiplayerGunOffer() {}                         // TODO(#11)
void HubMatchDialogs::Exit_Dialog_MultiplayerGunOffer_Dismiss() {}                 // TODO(#11)
bool HubMatchDialogs::IsMultiplayerGunOfferDialogDisplayed() const { return {}; }  // TODO(#11)
void HubMatchDialogs::Dialog_MultiplayerUnlockCar() {}                             // TODO(#11)
void HubMatchDialogs::Exit_Dialog_MultiplayerUnlockCar() {}                        // TODO(#11)
void HubMatchDialogs::Exit_Dialog_MultiplayerUnlockCar_Dismissed() {}              // TODO(#11)

}  // namespace rb
