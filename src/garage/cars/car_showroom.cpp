/*
 * Runs the car showroom: steps through the cars, shows what the one on show costs and can do, and
 * sells cars and ammunition. car_number says which car is on show, and SelectButton redraws the
 * panel from it, so stepping, buying and the rewarded video change their state first and call it
 * afterwards. Numbers start at 1, while the name, speed, price and camera lists are indexed from
 * 0. Both purchases check the coins, hand over the goods, take the payment and then redraw.
 */
#include "core/hub/hub_hud.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/score/score_manager.h"
#include "core/tags.h"
#include "garage/cars/car_selector.h"
#include "garage/cars/car_unlocks.h"
#include "garage/shop/ammo_icons.h"
#include "garage/shop/shop_buttons.h"
#include "garage/shop/short_of_coins.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"
#include "services/social/review_prompt.h"
#include "vehicles/car_table.h"
#include "vehicles/guns/car_shooting.h"

namespace rb {
namespace {

// The lookup can return null, so it is tested before armed() is asked; a number without a car
// counts as unarmed. HasCannon relies on this for its own lookup.
bool IsArmed(int number) { return cars::ByNumber(number) && cars::ByNumber(number)->armed(); }

bool HasCannon(int number) { return IsArmed(number) && cars::ByNumber(number)->gun == cars::Gun::kCannon; }

// Cars without a cannon, unarmed ones included, give bullets. For the unarmed,
// leftRightButtonHandler hides the purchase widget.
AmmoIcons::Kind AmmoOf(int number) { return HasCannon(number) ? AmmoIcons::Kind::kRocket : AmmoIcons::Kind::kBullet; }

}  // namespace

void carSelector::Widgets::Describe(Schema<Widgets>& type) {
  type.Field("car_name", &Widgets::car_name)
      .Field("car_speed", &Widgets::car_speed)
      .Field("ammo_car_price", &Widgets::ammo_car_price)
      .Field("ammo_car_counter", &Widgets::ammo_car_counter)
      .Field("ammo_car_pieces", &Widgets::ammo_car_pieces)
      .Field("icoGun", &Widgets::icoGun)
      .Field("ammo_buy_car", &Widgets::ammo_buy_car)
      .Field("wreckedNote", &Widgets::wreckedNote)
      .Field("ammo_buy_ico", &Widgets::ammo_buy_ico)
      .Field("ammo_popup_ico", &Widgets::ammo_popup_ico);
}

void carSelector::DescribeShowroom(Schema<carSelector>& type) {
  // Optional because a scene without a showroom leaves it unset; OnStart returns there before
  // using it.
  type.Optional("buttons", &carSelector::buttons)
      .Field("panel", &carSelector::panel)
      .Field("cam_car", &carSelector::cam_car)
      .Field("car_name_string", &carSelector::car_name_string)
      .Field("car_speed_string", &carSelector::car_speed_string)
      .Field("car_price_string", &carSelector::car_price_string)
      .Field("price_ammo_tank", &carSelector::price_ammo_tank)
      .Field("price_ammo_rifle", &carSelector::price_ammo_rifle)
      .Field("pieces_ammo_tank", &carSelector::pieces_ammo_tank)
      .Field("pieces_ammo_rifle", &carSelector::pieces_ammo_rifle)
      .Operation("Arrow_Left", &carSelector::Arrow_Left)
      .Operation("Arrow_Right", &carSelector::Arrow_Right)
      .Operation("Buy_Vehicle_City_Button", &carSelector::Buy_Vehicle_City_Button)
      .Operation("Buy_Ammo_Car_Button", &carSelector::Buy_Ammo_Car_Button);
}

void carSelector::Step(int by) {
  // Comes before the check, so the message goes away even if the car does not change.
  ShortOfCoins::Dismiss();
  if (!cars::ByNumber(car_number)) return;
  // No range check is needed here: if the new number names no car, SelectButton goes back to car
  // 1.
  car_number += by;
  SelectButton();
}

void carSelector::leftRightButtonHandler() {
  // Car 1 has no left arrow and car kCount no right one.
  buttons->ShowArrows(car_number > 1, car_number != cars::kCount);
  panel.icoGun->SetActive(IsArmed(car_number));
  // The gun icon shows for an armed car that is still locked, but ammunition is offered just for
  // one the player owns.
  panel.ammo_buy_car->SetActive(IsArmed(car_number) && cars::IsUnlocked(car_number));
  Check_Ammo_Icon();
}

void carSelector::Check_Ammo_Icon() { panel.ammo_buy_ico->Show(AmmoOf(car_number)); }

void carSelector::Check_Ammo_Popup_Icon() { panel.ammo_popup_ico->Show(AmmoOf(car_number)); }

void carSelector::SelectButton() {
  if (!cars::ByNumber(car_number)) car_number = 1;
  const int index = car_number - 1;
  const bool owned = cars::IsUnlocked(car_number);
  // The wreck is recognised by a tag on the object in cam_car. The lists are read with at(), which
  // throws if one has no entry for this car.
  const bool wrecked = cam_car.at(index)->HasTag(tags::kDestroyedCar);
  if (owned) {
    // An owned wreck stays in the showroom but cannot be selected.
    buttons->OfferToSelect(!wrecked);
  } else {
    // The sheriff's car is singled out here; it is also the one that UpdateAfterRewardedVideo can
    // grant without coins.
    buttons->OfferToBuy(car_price_string.at(index), car_number == cars::kSheriffCar);
  }
  leftRightButtonHandler();
  panel.wreckedNote->SetActive(wrecked);
  panel.car_name->SetText(car_name_string.at(index));
  panel.car_speed->SetText(car_speed_string.at(index));
  ShowAmmo();
  ShowCamera(index);
  mapManager::Instance->hud->InvokeCamerChangeEvent();
}

void carSelector::ShowAmmo() {
  const carShooting& guns = *carShooting::Instance;
  const bool cannon = HasCannon(car_number);
  panel.ammo_car_counter->SetNumber(cannon ? guns.ammo_tank : guns.ammo_rifle);
  ShopButtons::ShowPrice(*panel.ammo_car_price, cannon ? price_ammo_tank : price_ammo_rifle);
  panel.ammo_car_pieces->SetNumber(cannon ? pieces_ammo_tank : pieces_ammo_rifle);
}

// Takes no coins, so that a purchase and the rewarded video can share it.
void carSelector::Grant(int number) {
  cars::Unlock(number);
  // The cannon is tested first because a car with one is armed too; the other way round it would
  // get rifle ammunition.
  if (HasCannon(number)) {
    carShooting::Instance->Ammo_Tank_Update_New_Car();
  } else if (IsArmed(number)) {
    carShooting::Instance->Ammo_Rifle_Update_New_Car();
  }
  mapManager::Instance->sounds->AudioMap_Unlock();
  mapManager::Instance->analytics->_Firebase_Car_Unlocked(number);
}

void carSelector::Buy_Vehicle_City_Button() {
  // An owned car ends the purchase here, so a second press is not charged.
  if (!cars::ByNumber(car_number) || cars::IsUnlocked(car_number)) return;
  const mapManager& hub = *mapManager::Instance;
  const int price = car_price_string.at(car_number - 1);
  // Short of coins, the player gets a sound and a message, and nothing is unlocked or spent.
  if (!ShopButtons::CanAfford(price)) {
    hub.sounds->AudioMap_Error();
    ShortOfCoins::Tell(price);
    return hub.analytics->_Firebase_Car_LackCoins(car_number);
  }
  Grant(car_number);
  // Paid first, so that the new car's ammunition price shows what is left.
  ScoreManager::Instance->Spend(price);
  SelectButton();
  hub.review->Rate_Open_Native();
}

void carSelector::Buy_Ammo_Car_Button() {
  if (!IsArmed(car_number)) return;
  const mapManager& hub = *mapManager::Instance;
  CityAnalytics& analytics = *hub.analytics;
  carShooting& guns = *carShooting::Instance;
  const bool cannon = HasCannon(car_number);
  const int price = cannon ? price_ammo_tank : price_ammo_rifle;
  if (!ShopButtons::CanAfford(price)) {
    hub.sounds->AudioMap_Error();
    ShortOfCoins::Tell(price);
    return cannon ? analytics._Firebase_CarTank_AmmoLackCoins() : analytics._Firebase_CarRifle_AmmoLackCoins();
  }
  // A full store refuses the sale before payment. One round below the maximum still passes, and
  // the whole pack's price is charged. Coins were checked first, so a player who is short of them
  // hears of that even when the store is full.
  if (cannon ? guns.ammo_tank >= guns.ammo_max_tank : guns.ammo_rifle >= guns.ammo_max_rifle)
    return hub.sounds->AudioMap_Error();
  cannon ? guns.Ammo_Tank_Update() : guns.Ammo_Rifle_Update();
  // Paid before the panel is set again, so that the pack's price shows what is left.
  ScoreManager::Instance->Spend(price);
  SelectButton();
  hub.sounds->AudioMap_Popup();
  cannon ? analytics._Firebase_CarTank_Ammo() : analytics._Firebase_CarRifle_Ammo();
}

void carSelector::UpdateAfterRewardedVideo() {
  // Grants the car just when CountVideo returns true. The panel is redrawn either way.
  if (buttons->CountVideo()) Grant(cars::kSheriffCar);
  SelectButton();
}

}  // namespace rb
