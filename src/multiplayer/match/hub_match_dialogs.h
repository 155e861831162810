#pragma once

#include "core/hub/hub_duty.h"

namespace rb {

// The city hub's dialogs of the two match modes.
class HubMatchDialogs : public HubDuty {
 public:
  static void Describe(Schema<HubMatchDialogs>& type);

  // The search and wave dialogs pause the world; only their sequences close them.
  void Dialog_SearchingForUsers();
  void Exit_Dialog_SearchingForUsers();
  void Dialog_Wave();
  void Exit_Dialog_Wave();
  void Dialog_Cooldown();
  void Exit_Dialog_Cooldown();
  void Dialog_MultiplayerEndRanking();
  void Exit_Dialog_MultiplayerEndRanking();
  void Dialog_MultiplayerCoOpEndRanking();
  void Exit_Dialog_MultiplayerCoOpEndRanking();

  void Dialog_MultiplayerGunOffer();
  void Exit_Dialog_MultiplayerGunOffer();
  void Exit_Dialog_MultiplayerGunOffer_Dismiss();
  bool IsMultiplayerGunOfferDialogDisplayed() const;

  // Without a video to watch, only a warning sounds.
  void Dialog_MultiplayerUnlockCar();
  void Exit_Dialog_MultiplayerUnlockCar();
  void Exit_Dialog_MultiplayerUnlockCar_Dismissed();

  Ref<Object> dialog_searchingForUsers;
  Ref<Object> dialog_wave;
  Ref<Object> dialog_cooldown;
  Ref<Object> dialog_multiplayerEndRanking;
  Ref<Object> dialog_multiplayerCoOpEndRanking;
  Ref<Object> dialog_multiplayerGunOffer;
  Ref<Object> dialog_multiplayerUnlockCar;
  Ref<Object> dialog_connection_lost;

 private:
  Ref<Object> multiplayerPlayAgainArrow;
  Ref<Object> multiplayerGunOfferBlowEffect;
  Ref<Object> multiplayerGunOfferBlowEffectSparks;
};

}  // namespace rb
