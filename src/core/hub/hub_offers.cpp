#include "core/hub/hub_offers.h"

#include "platform/scene/schema.h"

namespace rb {

void HubOffers::Describe(Schema<HubOffers>& type) {
  type.Optional("emptyFuelTankPanel", &HubOffers::emptyFuelTankPanel)
      .Optional("doubleRewardForQuestPanel", &HubOffers::doubleRewardForQuestPanel)
      .Optional("dialog_maphint", &HubOffers::dialog_maphint)
      .Optional("dialog_randomOffer", &HubOffers::dialog_randomOffer)
      .Operation("Open_Empty_Fuel_Tank_Panel", &HubOffers::Open_Empty_Fuel_Tank_Panel)
      .Operation("FillUpForCoins", &HubOffers::FillUpForCoins)
      .Operation("Exit_Empty_Fuel_Tank_Panel", &HubOffers::Exit_Empty_Fuel_Tank_Panel)
      .Operation("Open_Fuel_Dispenser_Panel", &HubOffers::Open_Fuel_Dispenser_Panel)
      .Operation("FillUpForFree", &HubOffers::FillUpForFree)
      .Operation("Exit_Fuel_Dispenser_Panel", &HubOffers::Exit_Fuel_Dispenser_Panel)
      .Operation("Dialog_FastTravel", &HubOffers::Dialog_FastTravel)
      .Operation("ContinueAfter_FastTravel_Coins", &HubOffers::ContinueAfter_FastTravel_Coins)
      .Operation("ContinueAfterAdFastTravel", &HubOffers::ContinueAfterAdFastTravel)
      .Operation("Exit_Dialog_FastTravel", &HubOffers::Exit_Dialog_FastTravel)
      .Operation("Dialog_MapHint", &HubOffers::Dialog_MapHint)
      .Operation("MapHint_Coins", &HubOffers::MapHint_Coins)
      .Operation("Exit_Dialog_MapHint", &HubOffers::Exit_Dialog_MapHint)
      .Operation("Open_Double_Reward_For_Quest_Panel", &HubOffers::Open_Double_Reward_For_Quest_Panel)
      .Operation("Exit_Double_Reward_For_Quest_Panel", &HubOffers::Exit_Double_Reward_For_Quest_Panel)
      .Operation("Dialog_RandomOffer", &HubOffers::Dialog_RandomOffer)
      .Operation("Exit_Dialog_RandomOffer", &HubOffers::Exit_Dialog_RandomOffer);
}

void HubOffers::Open_Empty_Fuel_Tank_Panel() {}          // TODO(#4)
void HubOffers::FillUpForCoins() {}                      // TODO(#4)
void HubOffers::Exit_Empty_Fuel_Tank_Panel() {}          // TODO(#4)
void HubOffers::Open_Fuel_Dispenser_Panel() {}           // TODO(#4)
void HubOffers::FillUpForFree() {}                       // TODO(#4)
void HubOffers::Exit_Fuel_Dispenser_Panel() {}           // TODO(#4)
void HubOffers::Dialog_FastTravel() {}                   // TODO(#4)
void HubOffers::ContinueAfter_FastTravel_Coins() {}      // TODO(#4)
void HubOffers::ContinueAfterAdFastTravel() {}           // TODO(#4)
void HubOffers::Exit_Dialog_FastTravel() {}              // TODO(#4)
void HubOffers::Dialog_MapHint() {}                      // TODO(#4)
void HubOffers::MapHint_Coins() {}                       // TODO(#4)
void HubOffers::Exit_Dialog_MapHint() {}                 // TODO(#4)
void HubOffers::Open_Double_Reward_For_Quest_Panel() {}  // TODO(#4)
void HubOffers::Exit_Double_Reward_For_Quest_Panel() {}  // TODO(#4)
void HubOffers::Dialog_RandomOffer() {}                  // TODO(#4)
void HubOffers::Exit_Dialog_RandomOffer() {}             // TODO(#4)

}  // namespace rb
