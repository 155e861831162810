#pragma once

#include "platform/scene/component.h"

namespace rb {

// The dialogs that offer something for coins or for a video: fuel, fast travel, a map hint, a gift.
class HubOffers : public Component {
 public:
  static void Describe(Schema<HubOffers>& type);

  void Open_Empty_Fuel_Tank_Panel();
  void FillUpForCoins();
  void Exit_Empty_Fuel_Tank_Panel();
  void Open_Fuel_Dispenser_Panel();
  void FillUpForFree();
  void Exit_Fuel_Dispenser_Panel();

  void Dialog_FastTravel();
  void ContinueAfter_FastTravel_Coins();
  void ContinueAfterAdFastTravel();
  void Exit_Dialog_FastTravel();

  void Dialog_MapHint();
  void MapHint_Coins();
  void Exit_Dialog_MapHint();

  void Open_Double_Reward_For_Quest_Panel();
  void Exit_Double_Reward_For_Quest_Panel();
  void Dialog_RandomOffer();
  void Exit_Dialog_RandomOffer();

  // A video's reward goes to whichever of these is showing.
  Ref<Object> emptyFuelTankPanel;
  Ref<Object> doubleRewardForQuestPanel;
  Ref<Object> dialog_maphint;
  Ref<Object> dialog_randomOffer;
};

}  // namespace rb
