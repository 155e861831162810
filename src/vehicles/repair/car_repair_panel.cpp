/*
 * Fills the repair panel each time it is enabled, from the driven car's damage, the score in coins
 * and the selected car's gun. FixDamage then does the repair, and its flag decides whether the
 * price is checked and spent. The ammunition count and price are read again every frame, while the
 * repair buttons change only on opening and after a repair. The two button handlers for the video
 * and for coins do no repair themselves.
 */
#include "vehicles/repair/car_repair_panel.h"

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/prefs/saved_values.h"
#include "core/score/score_manager.h"
#include "garage/cars/car_selector.h"
#include "garage/shop/shop_buttons.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"
#include "vehicles/car/vehicle_damage.h"
#include "vehicles/driving.h"
#include "vehicles/guns/car_shooting.h"

namespace rb {
namespace {

constexpr int kSegments = 20;
constexpr float kNoteSeconds = 2.5f;
constexpr float kFlashSeconds = 0.25f;
constexpr Color kCoinYellow{1, 0.85f, 0.25f, 1};

// Null when no car is driven; both callers then stop before they touch the panel.
Ref<VehicleDamage> DrivenDamage() {
  const Ref<Object> car = cars::Driven();
  return car ? car->Get<VehicleDamage>() : nullptr;
}

CityAnalytics& Analytics() { return *mapManager::Instance->analytics; }

}  // namespace

void CarRepairPanel::Describe(Schema<CarRepairPanel>& type) {
  type.Field("damageText", &CarRepairPanel::damageText)
      .Field("walletText", &CarRepairPanel::walletText)
      .Field("repairPriceText", &CarRepairPanel::repairPriceText)
      .Field("car_name", &CarRepairPanel::car_name)
      .Field("fixButton", &CarRepairPanel::fixButton)
      .Field("freeRepairWatchAddButton", &CarRepairPanel::freeRepairWatchAddButton)
      .Field("nothingToFixDialog", &CarRepairPanel::nothingToFixDialog)
      .Field("icoGun", &CarRepairPanel::icoGun)
      .Field("ammo_buy_car", &CarRepairPanel::ammo_buy_car)
      .Field("ammo_buy_ico_rocket", &CarRepairPanel::ammo_buy_ico_rocket)
      .Field("ammo_buy_ico_bullet", &CarRepairPanel::ammo_buy_ico_bullet)
      .Field("ammoText", &CarRepairPanel::ammoText)
      .Field("ammoPrice", &CarRepairPanel::ammoPrice)
      .Field("ammoPieces", &CarRepairPanel::ammoPieces)
      .Shown("repairPrice", &CarRepairPanel::repairPrice)
      .Operation("FixDamage", &CarRepairPanel::FixDamage)
      .Operation("ShowRewardedAd_RepairCar", &CarRepairPanel::ShowRewardedAd_RepairCar)
      .Operation("Button_Repair_Firebase", &CarRepairPanel::Button_Repair_Firebase);
}

void CarRepairPanel::OnCreate() {
  Instance = this;
  repairPrice = MirrorNumber("RCONF_REPAIR_COST", repairPrice);
}

void CarRepairPanel::OnEnable() {
  const Ref<VehicleDamage> damage = DrivenDamage();
  if (!damage) return;
  ActivateRepairPanelIconsAndPrices();
  SetDamageText(damage->currentHitPoints, damage->hitPoints);
  // An exact comparison, so the slightest loss can be repaired even if the bar does not show it:
  // 999 of 1000 hit points comes to 0.02 of a segment, which is drawn as none.
  const bool damaged = damage->currentHitPoints != damage->hitPoints;
  fixButton->SetActive(damaged);
  // Looked up once on opening: a video that becomes ready later does not bring the button up until
  // the panel is opened again.
  freeRepairWatchAddButton->SetActive(damaged && AdNetwork::IsRewardedVideoAvailable());
  if (!damaged) Run(SayNothingToFix());
  SetCamera(cars::Selected());
  ShopButtons::ShowPrice(*repairPriceText, repairPrice, ScoreManager::score);
  walletText->SetNumber(ScoreManager::score);
  mapManager::Instance->sounds->Audio_RepairCar();
}

// Ammunition is bought through the car selector, which does not know this panel.
void CarRepairPanel::OnFrame() {
  const carShooting& guns = *carShooting::Instance;
  const carSelector& shop = *carSelector::Instance;
  // The rocket icon doubles as the record of which gun the car has.
  // ActivateRepairPanelIconsAndPrices must have set it, and any gun but a cannon counts as a rifle
  // here.
  const bool cannon = ammo_buy_ico_rocket->activeSelf();
  ammoText->SetNumber(cannon ? guns.ammo_tank : guns.ammo_rifle);
  ShopButtons::ShowPrice(*ammoPrice, cannon ? shop.price_ammo_tank : shop.price_ammo_rifle);
}

void CarRepairPanel::OnDisable() {
  // This also ends a note still on the screen before it reaches its own Hide, so the dialog has to
  // be hidden here or it would be there at the next opening.
  StopSequences();
  cars::SetShown(nothingToFixDialog, false);
}

void CarRepairPanel::ActivateRepairPanelIconsAndPrices() {
  const cars::Spec* car = cars::ByIndex(cars::Selected());
  if (!car) return;
  carSelector& shop = *carSelector::Instance;
  shop.car_number = car->number;  // the car that its ammunition button buys for
  car_name->SetText(shop.car_name_string.at(car->index()));
  const bool cannon = car->gun == cars::Gun::kCannon;
  icoGun->SetActive(car->armed());
  ammo_buy_car->SetActive(car->armed());
  ammo_buy_ico_rocket->SetActive(cannon);
  ammo_buy_ico_bullet->SetActive(!cannon);
  ShopButtons::ShowPrice(*ammoPrice, cannon ? shop.price_ammo_tank : shop.price_ammo_rifle);
  ammoPieces->SetNumber(cannon ? shop.pieces_ammo_tank : shop.pieces_ammo_rifle);
}

void CarRepairPanel::SetCamera(int carIndex) { carSelector::Instance->ShowCamera(carIndex); }

void CarRepairPanel::SetDamageText(float hitPoints, float startingHitPoints) {
  // Dividing last keeps whole segments whole: 1 - 0.85 comes out a little under 0.15.
  const float lost = (startingHitPoints - hitPoints) * kSegments / startingHitPoints;
  // With 85 of 100 hit points left, 15 * 20 / 100 gives 3 broken segments and 17 whole ones. A
  // segment lost in part is not counted. The clamp keeps both counts from going negative, as they
  // serve as widths below.
  const int broken = std::clamp(static_cast<int>(lost), 0, kSegments);
  damageText->SetText(fmt::format("<color=red>{:1<{}}</color>{:1<{}}", "", broken, "", kSegments - broken));
}

Sequence CarRepairPanel::SayNothingToFix() {
  nothingToFixDialog->Show();
  co_await Seconds(kNoteSeconds);
  nothingToFixDialog->Hide();
  // Reported only if the panel stayed open for the whole note, since OnDisable stops the sequence.
  Analytics()._Firebase_Repair_NothingToFix();
}

void CarRepairPanel::FixDamage(bool freeRepair) {
  const Ref<VehicleDamage> damage = DrivenDamage();
  // Comes before the price, so a car with full hit points costs nothing.
  if (!damage || damage->currentHitPoints == damage->hitPoints) return;
  // Having exactly the price is enough. A free repair skips this check and the spending further
  // down.
  if (!freeRepair && ScoreManager::score < repairPrice) {
    mapManager::Instance->sounds->AudioMap_Error();
    walletText->color = colors::kRed;
    CallAfter("Unflash", kFlashSeconds, [this] { walletText->color = kCoinYellow; });
    return Analytics()._Firebase_Repair_Car_LackCoins();
  }
  damage->Repair();
  SetDamageText(damage->currentHitPoints, damage->hitPoints);
  fixButton->Hide();
  freeRepairWatchAddButton->Hide();
  if (!freeRepair) ScoreManager::Instance->Spend(repairPrice);
  mapManager::Instance->sounds->Audio_RepairCar();
  Analytics()._Firebase_Repair_Car_Fixed();
}

void CarRepairPanel::ShowRewardedAd_RepairCar() {
  // The press is reported below whether or not a video is ready.
  if (AdNetwork::IsRewardedVideoAvailable()) AdNetwork::ShowRewardedVideo("Rewarded_Repair_Car");
  Analytics()._Firebase_Repair_Button_RV();
}

void CarRepairPanel::Button_Repair_Firebase() {
  // Compares the score as it is now, so it belongs before FixDamage: with 150 coins and a price of
  // 100, the 50 left after paying would make the press go uncounted. Presses without enough coins
  // are reported by FixDamage instead.
  if (ScoreManager::score >= repairPrice) Analytics()._Firebase_Repair_Button_Coins();
}

}  // namespace rb
