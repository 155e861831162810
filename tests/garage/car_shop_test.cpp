/*
 * Plays through the car panel and the repair shop: buying each car, calling it, and buying
 * ammunition for it. Both shops work on the same coins and the same ammunition, so the tests buy
 * in one and check the other. The panel opens at the driven car, which is why the number of arrow
 * presses picks the car.
 */
#include "garage/cars/car_selector.h"
#include "support/shop_test.h"
#include "vehicles/car_table.h"
#include "vehicles/driving.h"
#include "vehicles/guns/car_shooting.h"

namespace rb {
namespace {

using CarShop = ShopTest;

TEST_F(CarShop, EveryCarIsBoughtAtItsPriceAndCanBeCalledAfterARestart) {
  Visit();
  Open("Open_CarSelect_Panel");
  EXPECT_FALSE(Shows("selectCarPanel/ShopButtons/left"));
  // Starts at 2 because the first car needs no purchase.
  for (int car = 2; car <= cars::kCount; ++car) {
    SCOPED_TRACE(car);
    Press("Arrow_Right");
    ExpectToBuy("Buy_Vehicle_City_Button", PriceOf("car", car), fmt::format("Car{}_Unlocked", car),
                fmt::format("vc{}", car));
    EXPECT_TRUE(Logged(fmt::format("car_{}_LackCoins", car)));
    EXPECT_EQ(Shows("selectCarPanel/Ammo"), cars::ByNumber(car)->armed());
    if (cars::ByNumber(car)->armed()) {
      EXPECT_EQ(ColorOf("BuyCarPack/Tag/Price"), kTooDear) << "nothing left for a pack";
    }
  }
  EXPECT_FALSE(Shows("selectCarPanel/ShopButtons/right"));

  // A second visit keeps the purchases and shows that ammunition came with the cars.
  Visit();
  EXPECT_EQ(carShooting::Instance->ammo_tank, 20);
  EXPECT_EQ(carShooting::Instance->ammo_rifle, 300);
  for (const cars::Spec& car : cars::kAll) {
    SCOPED_TRACE(car.name);
    Open("Open_CarSelect_Panel");
    // One press is enough, as the panel opens at the car chosen in the previous round. This relies
    // on kAll being in order of number.
    if (car.number > 1) Press("Arrow_Right");
    Open("Select_Button_Activate");
    ASSERT_EQ(cars::Driven(), &Named(car.name));
    const Vec3 parked = cars::Driven()->position();
    Do("key W down");
    Run(1);
    Do("key W up");
    EXPECT_GT(Distance(cars::Driven()->position(), parked), 1);
  }
}

TEST_F(CarShop, AWreckCannotBeCalledButThePanelCanBeLeft) {
  Visit(R"("RCONF_CHEAPER_POLICE_ON": "on")");
  Named("DUNE_BUGGY/ShowroomCamera").SetTag("destroyed_car");
  Open("Open_CarSelect_Panel");
  EXPECT_FALSE(Shows("selectCarPanel/ShopButtons/Select"));
  Press("Arrow_Right");
  EXPECT_EQ(TextOf("selectCarPanel/ShopButtons/Buy/Tag/Price"), "200");
  Open("Exit_CarSelect_Panel");
  EXPECT_TRUE(Shows("Cam_Moto"));
  EXPECT_FALSE(Shows("SHERIFF_CAR/ShowroomCamera"));
  EXPECT_TRUE(Shows("Player_Buttons"));
}

TEST_F(CarShop, TheRepairShopSellsAmmunitionForTheDrivenCarAndNotTheLastOneShown) {
  Visit(R"("Car7_Unlocked": "vc7", "Ammo_Car_Tank": 12, "ZombieScore": 1000)");
  Open("Open_CarSelect_Panel");
  // Six presses lead from car 1 to car 7, which is then driven. The four presses after that only
  // show car 11, and the panel is left without choosing it.
  Press("Arrow_Right", 6);
  Open("Select_Button_Activate");
  Open("Open_CarSelect_Panel");
  Press("Arrow_Right", 4);
  Open("Exit_CarSelect_Panel");
  Do("call HubPanels.Open_CarRepair_Panel");
  Run(0.4f);
  Open("Open_RepairCar_Ammo_Panel");
  Press("Buy_Ammo_Car_Button", 3);  // it is full after two
  EXPECT_EQ(carShooting::Instance->ammo_tank, 20);
  EXPECT_EQ(carShooting::Instance->ammo_rifle, 0);
  // The third press finds the tank full at 20 and must cost nothing, so only two packs are paid
  // for.
  EXPECT_EQ(ScoreManager::score, 1000 - 2 * carSelector::Instance->price_ammo_tank);
}

TEST_F(CarShop, APacksPriceTurnsRedInBothShopsOnceThePackBoughtLeavesHimShortOfAnother) {
  Visit(R"("Car7_Unlocked": "vc7", "Ammo_Car_Tank": 2)");
  const int price = carSelector::Instance->price_ammo_tank;
  // Enough for one pack but not two: at a price of 100 he has 150, and 50 is left.
  SetCoins(price * 3 / 2);
  Open("Open_CarSelect_Panel");
  Press("Arrow_Right", 6);
  EXPECT_EQ(ColorOf("BuyCarPack/Tag/Price"), kCoinYellow);
  Open("Select_Button_Activate");
  Do("call HubPanels.Open_CarRepair_Panel");
  Run(0.4f);
  Open("Open_RepairCar_Ammo_Panel");
  EXPECT_EQ(ColorOf("BuyRepairPack/Tag/Price"), kCoinYellow);
  Press("Buy_Ammo_Car_Button");
  Run(0.1f);
  ASSERT_EQ(ScoreManager::score, price / 2);
  EXPECT_EQ(ColorOf("BuyRepairPack/Tag/Price"), kTooDear);
  // The car panel's tag has to follow too, although the pack was bought in the repair shop.
  EXPECT_EQ(ColorOf("BuyCarPack/Tag/Price"), kTooDear);
}

}  // namespace
}  // namespace rb
