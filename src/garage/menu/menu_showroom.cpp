/*
 * Shows one car at a time on the turntable, steps between cars, sells them for coins and saves the
 * one chosen. Prepare sets the starting state, and Open then brings the car on view in line with
 * car_number. That number counts from 1, while the saved selectedCar and the arrays count from 0.
 * Each change of car goes through SelectButton, which repairs a number without a car, picks the
 * select or locked button and refreshes the texts and model.
 */
#include "garage/menu/menu_showroom.h"

#include "core/navigator/return_button.h"
#include "core/score/score_manager.h"
#include "garage/cars/car_unlocks.h"
#include "garage/menu/garage.h"
#include "garage/menu/menu_launch.h"
#include "garage/menu/menu_sounds.h"
#include "garage/shop/shop_buttons.h"
#include "garage/shop/short_of_coins.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "services/analytics/menu_analytics.h"
#include "services/social/review_prompt.h"

namespace rb {
namespace {

// One car is too tall for the usual view.
constexpr int kTallCar = 10;
// The tall car's camera is raised from 3.74 to 7 and its z drops from 17.26 to 14.15, with x
// unchanged.
const Vec3 kCameraPlace{-11.3f, 3.74f, 17.26f};
const Vec3 kCameraPlaceForTallCar{-11.3f, 7, 14.15f};

}  // namespace

void MenuShowroom::Describe(Schema<MenuShowroom>& type) {
  // The model, name, speed and price lists are all read at number - 1, so their entries must
  // follow the same order of cars.
  type.Field("cars", &MenuShowroom::carTemplates)
      .Field("car_name_string", &MenuShowroom::car_name_string)
      .Field("car_speed_string", &MenuShowroom::car_speed_string)
      .Field("car_price_string", &MenuShowroom::car_price_string)
      .Field("garageMenu", &MenuShowroom::garageMenu)
      .Field("cameraVehicles", &MenuShowroom::cameraVehicles)
      .Field("platformChild", &MenuShowroom::platformChild)
      .Field("selectButton", &MenuShowroom::selectButton)
      .Field("lockedButton", &MenuShowroom::lockedButton)
      .Field("leftButton", &MenuShowroom::leftButton)
      .Field("rightButton", &MenuShowroom::rightButton)
      .Field("icoCarGun", &MenuShowroom::icoCarGun)
      .Field("car_name", &MenuShowroom::car_name)
      .Field("car_price", &MenuShowroom::car_price)
      .Field("car_speed", &MenuShowroom::car_speed)
      .Shown("car_number", &MenuShowroom::car_number)
      .Shown("currentCar", &MenuShowroom::currentCar)
      .Operation("Open_CarChoose_For_Demolition", &MenuShowroom::Open_CarChoose_For_Demolition)
      .Operation("Arrow_Left", &MenuShowroom::Arrow_Left)
      .Operation("Arrow_Right", &MenuShowroom::Arrow_Right)
      .Operation("Buy_Vehicle_Button", &MenuShowroom::Buy_Vehicle_Button);
}

void MenuShowroom::Prepare() {
  // A saved 4 becomes car number 5, though model 0 is shown until Open calls SelectButton.
  car_number = Prefs::GetInt("selectedCar") + 1;
  ShowModel(0);
  garageMenu->Hide();
  leftRightButtonHandler();
}

void MenuShowroom::SetOpen(bool open) {
  garageMenu->SetActive(open);
  // Always the opposite of the showroom's camera, so one of the two is active.
  Menu().launch->cameraDefault->SetActive(!open);
  cameraVehicles->SetActive(open);
  platformChild->SetActive(open);
}

void MenuShowroom::Open() {
  SelectButton();
  SetOpen(true);
  Menu().launch->back();
  // A saved index with no car behind it is replaced by the first car.
  if (!cars::ByIndex(Prefs::GetInt("selectedCar"))) {
    Prefs::SetInt("selectedCar", 0);
    ShowModel(0);
  }
  returnButton::Instance->ImInMotoChoose();
}

void MenuShowroom::Open_CarChoose_For_Demolition() {
  Menu().sounds->AudioMap_Popup();
  Open();
}

void MenuShowroom::Step(int by) {
  ShortOfCoins::Dismiss();
  // Checks the number before the step, not after. A step past either end is caught by
  // SelectButton, which goes back to car 1.
  if (!cars::ByNumber(car_number)) return;
  car_number += by;
  leftRightButtonHandler();
  SelectButton();
}

// Chooses nothing for the player; it decides which button the car on view gets. The arrows are set
// again after a repair, since they were last set for the bad number.
void MenuShowroom::SelectButton() {
  if (!cars::ByNumber(car_number)) {
    car_number = 1;
    leftRightButtonHandler();
  }
  const bool owned = cars::IsUnlocked(car_number);
  selectButton->SetActive(owned);
  lockedButton->SetActive(!owned);
  ShowCar(car_number);
}

void MenuShowroom::ShowCar(int number) {
  const int index = number - 1;
  car_name->SetText(car_name_string[index]);
  ShopButtons::ShowPrice(*car_price, car_price_string[index]);
  car_speed->SetText(car_speed_string[index]);
  ShowModel(index);
}

void MenuShowroom::ShowModel(int index) {
  // Hiding comes first, so showing the same car twice still leaves it visible. On the first call
  // there is no car to hide.
  if (currentCar) currentCar->Hide();
  currentCar = carTemplates[index];
  currentCar->Show();
}

void MenuShowroom::leftRightButtonHandler() {
  const cars::Spec* car = cars::ByNumber(car_number);
  leftButton->SetActive(car_number > 1);
  rightButton->SetActive(car_number != cars::kCount);
  // Step calls this before the number is repaired, so the car may be null here.
  icoCarGun->SetActive(car && car->armed());
  cameraVehicles->SetPosition(car_number == kTallCar ? kCameraPlaceForTallCar : kCameraPlace);
}

void MenuShowroom::Buy_Vehicle_Button() {
  // A car already owned stops here, so it can't be paid for twice.
  if (!cars::ByNumber(car_number) || cars::IsUnlocked(car_number)) return;
  const int price = car_price_string[car_number - 1];
  if (!ShopButtons::CanAfford(price)) {
    Menu().sounds->AudioMap_Error();
    return ShortOfCoins::Tell(price);
  }
  cars::Unlock(car_number);
  // Must follow the unlock, as it reads ownership to swap the locked button for the select button.
  SelectButton();
  ScoreManager::Instance->Spend(price);
  Menu().sounds->AudioMap_Unlock();
  Menu().analytics->_Firebase_Car_Unlocked(car_number);
  Menu().review->Rate_Open_Native();
}

void MenuShowroom::Select_Button_Activate() {
  if (cars::ByNumber(car_number)) Prefs::SetInt("selectedCar", car_number - 1);
}

// The label and the charge both read this array, so a changed price reaches both; a label already
// drawn waits for the next ShowCar.
void MenuShowroom::Set_Cheaper_Police_Car() { cars::ApplyRemotePrices(car_price_string); }

}  // namespace rb
