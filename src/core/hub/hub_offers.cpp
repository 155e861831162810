/*
 * Puts up the dialogs that offer fuel, fast travel, a map hint or a gift, and carries out the
 * purchases made in them. A coin purchase first tests the balance with CanAfford, then closes its
 * dialog, and only then takes the coins. The fuel, map hint and random offer dialogs pause the
 * world on opening, so each way out of them has to resume it; fast travel and the double reward
 * leave the pause alone. The two Abandon methods close dialogs without the click that the ordinary
 * exits make.
 */
#include "core/hub/hub_offers.h"

#include "core/hub/hub_hud.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/score/score_manager.h"
#include "garage/shop/shop_buttons.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"
#include "services/analytics/events.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/fuel/fuel_counter.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/map/map_hint_counter.h"

namespace rb {
namespace {

constexpr Color kCoinColor{1, 0.85f, 0.25f, 1};
constexpr float kBlinkSeconds = 0.25f;
// Where the coin button stands when the video button is shown beside it; alone it stands at 0.
constexpr float kCoinButtonAsideX = -110;

}  // namespace

void HubOffers::Describe(Schema<HubOffers>& type) {
  type.Field("emptyFuelTankPanel", &HubOffers::emptyFuelTankPanel)
      .Field("emptyFuelTankRVads_button", &HubOffers::emptyFuelTankRVads_button)
      .Field("fillUpFuelTankCoins_button", &HubOffers::fillUpFuelTankCoins_button)
      .Field("scoreFillUpFuelTank_txt", &HubOffers::scoreFillUpFuelTank_txt)
      .Field("fillUpTank_txt", &HubOffers::fillUpTank_txt)
      .Field("fuelDispenserPanel", &HubOffers::fuelDispenserPanel)
      .Field("dialog_fastTravel", &HubOffers::dialog_fastTravel)
      .Field("fastTravelRVads_button", &HubOffers::fastTravelRVads_button)
      .Field("fastTravelCoins_button", &HubOffers::fastTravelCoins_button)
      .Field("scoreFastTravel_txt", &HubOffers::scoreFastTravel_txt)
      .Field("fastTravel_txt", &HubOffers::fastTravel_txt)
      .Field("dialog_maphint", &HubOffers::dialog_maphint)
      .Field("mapHintRV_button", &HubOffers::mapHintRV_button)
      .Field("mapHintCoins_button", &HubOffers::mapHintCoins_button)
      .Field("doubleRewardForQuestPanel", &HubOffers::doubleRewardForQuestPanel)
      .Field("dialog_randomOffer", &HubOffers::dialog_randomOffer)
      .Field("blowEffect", &HubOffers::blowEffect)
      .Field("blowEffectSparks", &HubOffers::blowEffectSparks);
  type.Operation("Open_Empty_Fuel_Tank_Panel", &HubOffers::Open_Empty_Fuel_Tank_Panel)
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

// The check is made once, when the dialog opens: a video that arrives or runs out later does not
// move the buttons. With videoAllowed false the ad network is not asked at all, and the coin
// button takes x 0.
void HubOffers::LayOutButtons(Object& videoButton, Rect& coinButton, bool videoAllowed) {
  const bool video = videoAllowed && AdNetwork::IsRewardedVideoAvailable();
  videoButton.SetActive(video);
  coinButton.SetX(video ? kCoinButtonAsideX : 0);
}

void HubOffers::ShowCoins(Text& label, int coins) {
  label.SetNumber(coins);
  label.color = kCoinColor;  // the end of a match can cut a blink short
}

void HubOffers::ShowPrice(Text& label, int price) { ShopButtons::ShowPrice(label, price, ScoreManager::score); }

// Only tests; taking the coins is left to the caller. A balance equal to the price is enough: at a
// price of 300, a score of 300 passes, while 299 sounds the error and blinks the label.
bool HubOffers::CanAfford(int price, Text& label) {
  if (ScoreManager::score >= price) return true;
  Hub().sounds->AudioMap_Error();
  Run(Blink(label));
  return false;
}

// Takes the Ref by value, because the sequence goes on after CanAfford has returned. Quick taps
// may overlap, yet each blink ends on the fixed coin colour and not on the colour it found, so a
// second one can't leave the label red.
Sequence HubOffers::Blink(Ref<Text> label) {
  label->color = colors::kRed;
  co_await Seconds(kBlinkSeconds);
  label->color = kCoinColor;
}

void HubOffers::Open_Empty_Fuel_Tank_Panel() {
  Hub().analytics->LogByMode("fuel_panel_nofuel_opened");
  emptyFuelTankPanel->Show();
  LayOutButtons(*emptyFuelTankRVads_button, *fillUpFuelTankCoins_button);
  ShowCoins(*scoreFillUpFuelTank_txt, ScoreManager::score);
  ShowPrice(*fillUpTank_txt, FuelCounter::Instance->fillUpPrice);
  Hub().pause->Pause();
}

void HubOffers::FillUpForCoins() {
  // Kept in a local, so the amount tested is the amount charged even though the tank is refilled
  // in between.
  const int price = FuelCounter::Instance->fillUpPrice;
  // A refusal leaves the panel open and the world paused, so the player can still choose another
  // way out.
  if (!CanAfford(price, *scoreFillUpFuelTank_txt)) {
    Hub().analytics->LogEither("fuel_nofuel_button_coins_lackCoins", "fuel_nofuel_button_coins_lackCoins_multi");
    return;
  }
  Exit_Empty_Fuel_Tank_Panel();  // its click is the purchase's
  FuelCounter::Instance->RefillFuel();
  ScoreManager::Instance->Spend(price);
  Hub().analytics->LogByMode("fuel_nofuel_button_coins");
}

void HubOffers::Exit_Empty_Fuel_Tank_Panel() {
  emptyFuelTankPanel->Hide();
  Hub().sounds->AudioMap_ButtonClick();
  Hub().pause->Resume();
}

void HubOffers::Open_Fuel_Dispenser_Panel() {
  Hub().analytics->LogByMode("fuel_panel_dispenser_opened");
  fuelDispenserPanel->Show();
  Hub().pause->Pause();
}

void HubOffers::FillUpForFree() {
  Exit_Fuel_Dispenser_Panel();
  FuelCounter::Instance->RefillFuel();
  Hub().analytics->LogByMode("fuel_fueldispenser_refuel");
}

void HubOffers::Exit_Fuel_Dispenser_Panel() {
  fuelDispenserPanel->Hide();
  FuelCounter::Instance->UnMuteVehicleSound();
  Hub().sounds->AudioMap_ButtonClick();
  Hub().pause->Resume();
}

void HubOffers::AbandonFuelPanels() {
  // With neither panel open there is no pause of theirs to end, and a Resume here could release
  // one that another dialog holds.
  if (!emptyFuelTankPanel->activeSelf() && !fuelDispenserPanel->activeSelf()) return;
  emptyFuelTankPanel->Hide();
  fuelDispenserPanel->Hide();
  Hub().pause->Resume();
}

// Does not pause, so Exit_Dialog_FastTravel does not resume and AbandonOffers leaves this dialog
// out of its count.
void HubOffers::Dialog_FastTravel() {
  dialog_fastTravel->Show();
  LayOutButtons(*fastTravelRVads_button, *fastTravelCoins_button);
  ShowCoins(*scoreFastTravel_txt, ScoreManager::score);
  ShowPrice(*fastTravel_txt, Hub().fastTravelPrice);
}

void HubOffers::ContinueAfter_FastTravel_Coins() {
  if (!CanAfford(Hub().fastTravelPrice, *scoreFastTravel_txt)) return;
  Exit_Dialog_FastTravel();
  // Asked after the dialog has closed but before the coins are taken: a refused trip costs nothing
  // and is answered by the error sound.
  if (!WaypointControllerAK::Instance->CanFastTravelToCurrentWaypoint()) return Hub().sounds->AudioMap_Error();
  ScoreManager::Instance->Spend(Hub().fastTravelPrice);
  WaypointControllerAK::Instance->FastTravelToCurrentWaypoint();
}

void HubOffers::ContinueAfterAdFastTravel() {
  Exit_Dialog_FastTravel();
  WaypointControllerAK::Instance->FastTravelToCurrentWaypoint();
}

void HubOffers::Exit_Dialog_FastTravel() {
  dialog_fastTravel->Hide();
  Hub().sounds->AudioMap_ButtonClick();
}

void HubOffers::Dialog_MapHint() {
  Hub().sounds->AudioMap_Popup();
  dialog_maphint->Show();
  Hub().hud->HideControls();
  LayOutButtons(*mapHintRV_button, *mapHintCoins_button);
  Hub().pause->Pause();
}

void HubOffers::MapHint_Coins() {
  MapHintCounter& hints = *MapHintCounter::Instance;
  if (!CanAfford(hints.mapHintPrice, *hints.mapHintPriceText)) return;
  Exit_Dialog_MapHint();
  ScoreManager::Instance->Spend(hints.mapHintPrice);
  hints.SetMapHint();
  LogEvent("map_hint_coins");
}

void HubOffers::Exit_Dialog_MapHint() { CloseAndResume(*dialog_maphint); }

// Undoes what Dialog_MapHint and Dialog_RandomOffer both do, hiding the controls and pausing.
// Another dialog passed here must have done the same on opening, or the last two calls would undo
// somebody else's hold.
void HubOffers::CloseAndResume(Object& dialog) {
  Hub().sounds->AudioMap_ButtonClick();
  dialog.Hide();
  VehicleControl::Instance->StopPointEventsWhenCrash();
  Hub().hud->RestoreControls();
  Hub().pause->Resume();
}

void HubOffers::Open_Double_Reward_For_Quest_Panel() { doubleRewardForQuestPanel->Show(); }
void HubOffers::Exit_Double_Reward_For_Quest_Panel() { doubleRewardForQuestPanel->Hide(); }

void HubOffers::Dialog_RandomOffer() {
  dialog_randomOffer->Show();
  Celebrate();
  Hub().analytics->_Firebase_RandomOffer_open();
  Hub().hud->HideControls();
  Hub().pause->Pause();
}

void HubOffers::Celebrate() {
  for (const Ref<Object>& burst : {blowEffect, blowEffectSparks}) {
    // A burst still active from an earlier gift would not start anew on Show alone, so it is
    // hidden first.
    burst->Hide();
    burst->Show();
  }
  Hub().sounds->Audio_Reward_Offer();
}

void HubOffers::Exit_Dialog_RandomOffer() { CloseAndResume(*dialog_randomOffer); }

// Radiation goes on hurting behind a dialog that holds the world, and zombies behind fast travel's. Left open, the
// offer would lie under the banner and the continue panel, hold the world still after he is back, and take the ad after
// death.
void HubOffers::AbandonOffers() {
  // Has to come before the loop, which hides the dispenser and with it the sign that the vehicle's
  // sound is to be brought back.
  if (fuelDispenserPanel->activeSelf()) FuelCounter::Instance->UnMuteVehicleSound();
  bool held = false;
  for (const Ref<Object>& dialog : {emptyFuelTankPanel, fuelDispenserPanel, dialog_maphint, dialog_randomOffer}) {
    held |= dialog->activeSelf();
    dialog->Hide();
  }
  // Outside the loop because it did not pause: if it was the only one open, the method stops at
  // the next line and leaves the pause and the controls untouched.
  dialog_fastTravel->Hide();
  if (!held) return;
  Hub().hud->RestoreControls();
  Hub().pause->Resume();
}

}  // namespace rb
