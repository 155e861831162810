#pragma once

#include "core/hub/hub_duty.h"

namespace rb {

class Rect;
class Text;

// The dialogs that offer something for coins or for a video: fuel, fast travel, a map hint, a gift.
class HubOffers : public HubDuty {
 public:
  static void Describe(Schema<HubOffers>& type);

  void Open_Empty_Fuel_Tank_Panel();
  void FillUpForCoins();
  void Exit_Empty_Fuel_Tank_Panel();
  void Open_Fuel_Dispenser_Panel();
  void FillUpForFree();
  void Exit_Fuel_Dispenser_Panel();
  // Shuts both fuel panels, whose car goes with the match that is over.
  void AbandonFuelPanels();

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
  // The bursts and the fanfare of a gift; the matches' gun offer has them too.
  void Celebrate();
  // Closes, without a sound, whichever offer the player has died under.
  void AbandonOffers();

  // Shows the video button if there is a video to be had, and moves the coin button aside for it.
  static void LayOutButtons(Object& videoButton, Rect& coinButton, bool videoAllowed = true);
  static void ShowCoins(Text& label, int coins);
  // Red while the balance falls short of it, as the showrooms show theirs.
  static void ShowPrice(Text& label, int price);
  // When the balance is short, sounds the error and blinks the label.
  bool CanAfford(int price, Text& label);

  // A video's reward goes to whichever of these is showing.
  Ref<Object> emptyFuelTankPanel;
  Ref<Object> doubleRewardForQuestPanel;
  Ref<Object> dialog_maphint;
  Ref<Object> dialog_randomOffer;
  Ref<Object> blowEffect, blowEffectSparks;  // behind a gift

 private:
  Sequence Blink(Ref<Text> label);
  void CloseAndResume(Object& dialog);

  Ref<Object> emptyFuelTankRVads_button;
  Ref<Rect> fillUpFuelTankCoins_button;
  Ref<Text> scoreFillUpFuelTank_txt, fillUpTank_txt;
  Ref<Object> fuelDispenserPanel;

  Ref<Object> dialog_fastTravel, fastTravelRVads_button;
  Ref<Rect> fastTravelCoins_button;
  Ref<Text> scoreFastTravel_txt, fastTravel_txt;

  Ref<Object> mapHintRV_button;
  Ref<Rect> mapHintCoins_button;
};

}  // namespace rb
