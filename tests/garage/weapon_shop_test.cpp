/*
 * Plays through the weapon showroom, its ammo dialog and the loans of a multiplayer match, and
 * checks that the weapon in hand, the saved keys, the coins and the things on screen agree. The
 * weapon held is read from PlayerShooting, while weaponsSelector picks it from the saved unlock
 * and active keys and RandomOffers lends one for a time. What is looked at in the showroom is not
 * yet in hand: several tests turn on the moment at which it is taken.
 */
#include "core/weapons/player_shooting.h"
#include "garage/offers/random_offers.h"
#include "garage/weapons/weapons_selector.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "support/shop_test.h"

namespace rb {
namespace {

class WeaponShop : public ShopTest {
 protected:
  static int Armed() { return PlayerShooting::Instance->armed(); }

  // The lowest and highest world heights that the object's model reaches within `radius` of `axis`.
  static std::pair<float, float> Heights(const Object& object, Vec3 axis, float radius) {
    // Begins inverted so that the first corner found replaces both ends. With no corner inside the
    // radius the pair stays at 1e9 and -1e9.
    std::pair<float, float> heights{1e9f, -1e9f};
    for (const Face& face : object.Get<ModelRenderer>()->model()->mesh.faces) {
      for (const Vertex& corner : face.corners) {
        const Vec3 at = object.ToWorld(corner.position);
        // Only corners are tested, so a face that crosses the circle with its corners outside adds
        // nothing. A radius of 1e9 takes in the whole model.
        if (Length(Flat(at - axis)) <= radius)
          heights = {std::min(heights.first, at.y), std::max(heights.second, at.y)};
      }
    }
    return heights;
  }
};

TEST_F(WeaponShop, EveryWeaponIsBoughtAtItsPriceAndCanBeHeldAfterARestart) {
  Visit();
  Open("Open_WeaponsSelect_Panel");
  // The pipe, number 1, is in hand from the start, so buying begins at 2.
  for (int weapon = 2; weapon <= 9; ++weapon) {
    SCOPED_TRACE(weapon);
    Press("Arrow_Right");
    ExpectToBuy("Buy_Weapon_Button", PriceOf("weapon", weapon), weapons::UnlockKey(weapon),
                fmt::format("w{}u", weapon));
    EXPECT_EQ(PlayerShooting::Instance->ammo(weapon), weapons::Of(weapon).ammoMax);
    // A purchase does not change the hand while the showroom is open. Only Play_Button takes the
    // weapon on view, which is then the last one bought, number 9.
    EXPECT_EQ(Armed(), weapons::kPipe);
  }
  Open("Play_Button");
  EXPECT_EQ(Armed(), weapons::kGrenade);

  Visit();
  // One step right of the grenade is the water gun, the last in the row, so the right button goes
  // away.
  Press("Arrow_Right_Fast");
  EXPECT_FALSE(Shows("rightButtonFast"));
  for (int weapon = weapons::kWaterGun; weapon >= 1; --weapon) {
    SCOPED_TRACE(weapon);
    EXPECT_EQ(Armed(), weapon);
    EXPECT_TRUE(Shows(fmt::format("Hand/Weapon_{}", weapon)));
    EXPECT_TRUE(Shows(fmt::format("InHand{}", weapon)));
    // The active key follows the hand: it is present for the weapon just taken, and at the end
    // that of weapon 9 is gone.
    EXPECT_TRUE(Prefs::Has(weapons::ActiveKey(weapon)));
    if (weapon > 1) Press("Arrow_Left_Fast");
  }
  EXPECT_FALSE(Shows("leftButtonFast"));
  EXPECT_FALSE(Prefs::Has("Weapon_9_Active"));
}

TEST_F(WeaponShop, EveryWeaponOnShowRestsOnItsTurntable) {
  Visit();
  constexpr float kTurntable = 0.62f;  // its radius, to the corners of its rim
  for (int weapon = 1; weapon <= weapons::kWaterGun; ++weapon) {
    SCOPED_TRACE(weapon);
    const Object& model = Named(fmt::format("OnShow{}/Model", weapon));
    const Vec3 axis = model.parent()->position();
    // The stand's height is measured around each weapon's own axis, so the turntables need not be
    // level with one another.
    const float top = Heights(Named("weaponsAll"), axis, kTurntable).second;
    // Every corner counts here, even one beyond the rim, since no part of the model may lie lower
    // than the top.
    EXPECT_GE(Heights(model, axis, 1e9f).first, top) << "sinks into it";
    // Only corners above the turntable count here; otherwise a part hanging down past the rim
    // could hide that the weapon floats. The gap has to stay under 0.03.
    EXPECT_LT(Heights(model, axis, kTurntable).first, top + 0.03f) << "hovers above it";
  }
}

TEST_F(WeaponShop, APackIsRefusedWhenShortOrFullAndCostsItsWholePriceNearTheCap) {
  // 480 is 20 below the cap of 500, so a pack can be added only in part.
  Visit(R"("Weapon_7_Unlocked": "u", "Weapon_7_Active": "a", "Ammo_Minigun": 480)");
  Open("Open_WeaponsSelect_Panel");
  Open("Open_Weapon_Ammo_Panel");
  const int price = std::stoi(TextOf("BuyWeaponPack/Tag/Price"));
  SetCoins(price - 3);
  Events("sounds");
  Press("Buy_Ammo_Button");
  EXPECT_TRUE(Logged("weapon_7_minigun_ammoLackCoins"));
  ExpectToldShortBy(3, "short_of_coins_dialog");
  EXPECT_FALSE(Overlap("short_of_coins_dialog", "Card")) << "clear of the pack's dialog";
  EXPECT_EQ(Prefs::GetInt("Ammo_Minigun"), 480);
  // Coins for three packs and two presses: the first fills up to 500 and takes the whole price,
  // the second is refused because the ammo is full, which leaves 2 * price.
  SetCoins(3 * price);
  Press("Buy_Ammo_Button", 2);
  EXPECT_EQ(TextOf("selectWeaponPanel/Ammo/Count"), "500");
  EXPECT_EQ(ScoreManager::score, 2 * price);
}

TEST_F(WeaponShop, APacksPriceTurnsRedOnceThePackBoughtLeavesHimShortOfAnother) {
  Visit(R"("Weapon_7_Unlocked": "u", "Weapon_7_Active": "a", "Ammo_Minigun": 100)");
  // The catalogue counts from 0, so weapon 7 is entry 6.
  const int price = Assets::ReadData("config/weapon_catalogue")[6]["ammoPrice"].AsInt();
  // Enough for one pack but not for two. The integer halves agree for an odd price too: at 5 he
  // has 7, pays 5 and keeps 2, which is 5 / 2.
  SetCoins(price * 3 / 2);
  Open("Open_WeaponsSelect_Panel");
  Open("Open_Weapon_Ammo_Panel");
  EXPECT_EQ(ColorOf("BuyWeaponPack/Tag/Price"), kCoinYellow);
  Press("Buy_Ammo_Button");
  ASSERT_EQ(ScoreManager::score, price / 2);
  EXPECT_EQ(ColorOf("BuyWeaponPack/Tag/Price"), kTooDear);
}

TEST_F(WeaponShop, GrenadesBoughtForAnEmptyHandShowOnlyWhenTheyAreHeld) {
  Visit(R"("Weapon_9_Unlocked": "u", "ZombieScore": 1000)");
  Open("Open_WeaponsSelect_Panel");
  // Eight steps from weapon 1 to weapon 9.
  Press("Arrow_Right", 8);
  Open("Open_Weapon_Ammo_Panel");
  Press("Buy_Ammo_Button");
  // Weapon 9 is owned but not chosen, so its new ammo must not make it appear in a hand that holds
  // something else.
  EXPECT_FALSE(Shows("Hand/Weapon_9"));
  Open("Exit_Weapon_Ammo_Panel");
  Open("Play_Button");
  EXPECT_TRUE(Shows("Hand/Weapon_9"));
}

TEST_F(WeaponShop, TheLowestChosenWeaponThatIsOwnedIsHeld) {
  // 3 is chosen but not owned, and 10 comes after 5, so 5 is the lowest that is both chosen and
  // owned.
  Visit(R"("Weapon_3_Active": "a", "Weapon_5_Active": "a", "Weapon_5_Unlocked": "u", "Weapon_10_Active": "a")");
  EXPECT_EQ(Armed(), weapons::kAssaultRifle);
}

TEST_F(WeaponShop, AGunWonByVideoIsNotShownInHandUntilItIsTaken) {
  // An amount of 1 lets a single video win the gun.
  Visit(R"("RCONV_RV_AMOUNT_UZI": "1", "Weapon_3_Unlocked": "u", "Weapon_3_Active": "a", "Weapon_5_Unlocked": "u")");
  Open("Open_WeaponsSelect_Panel");
  Press("Arrow_Left");
  Watch("op:ShowRewardedGetUziAd");
  ASSERT_TRUE(weapons::IsUnlocked(weapons::kSubmachineGun));
  Open("Exit_WeaponsSelect_Panel");
  // Opening the showroom again, where the gun won is now the lowest chosen, and leaving it untaken.
  Open("Open_WeaponsSelect_Panel");
  Open("Exit_WeaponsSelect_Panel");
  // Winning the gun and closing the showroom twice leaves weapon 3 held, both in PlayerShooting
  // and on the HUD.
  EXPECT_EQ(Armed(), weapons::kRevolver);
  EXPECT_TRUE(Shows("InHand3"));
  EXPECT_FALSE(Shows("InHand2"));
  // 4 is not owned, so the next to the right of 3 is 5.
  Press("Arrow_Right_Fast");
  EXPECT_EQ(Armed(), weapons::kAssaultRifle);
}

TEST_F(WeaponShop, TheWaterGunBecomesTheAcidGunInHandOnTheHudAndOnShow) {
  Visit(R"("Weapon_10_Active": "a")");
  Prefs::SetString("AcidGun", "acdg");
  weaponsSelector::Instance->ChangeWaterToAcid();
  EXPECT_TRUE(PlayerShooting::isAcidgun);
  // The acid gun has a picture of its own, 11, in hand, but keeps place 10 on show, where the
  // model gains a tank.
  EXPECT_TRUE(Shows("InHand11"));
  Open("Open_WeaponsSelect_Panel");
  EXPECT_EQ(TextOf("selectWeaponPanel/About/Name"), "ACID GUN");
  EXPECT_EQ(TextOf("selectWeaponPanel/About/Line3/Value"), "200");
  EXPECT_TRUE(Shows("OnShow10/Model/acid_tank"));
}

TEST_F(WeaponShop, AMatchGivesTheSubmachineGunAndLendsOthersForOneSession) {
  Start("A_MainMap", R"({"Multiplayer_Gameplay": "m", "Multiplayer_Tutorial_Passed": "p", "Weapon_10_Active": "a",
                         "RCONF_RANDOM_MULTIPLAYER_WEAPON_OFFER_ENABLED": "on"})");
  Run(0.5f);
  weaponsSelector& selector = *weaponsSelector::Instance;
  RandomOffers& offers = *RandomOffers::Instance;
  EXPECT_EQ(Armed(), weapons::kSubmachineGun);
  // Weapon_10_Active is stored, yet nothing follows the submachine gun: the water gun is not
  // offered in a match.
  EXPECT_EQ(selector.GetNextUnlockedWeaponNumber(), weaponsSelector::kNoWeapon);
  EXPECT_EQ(selector.GetPreviousUnlockedWeaponNumber(), weapons::kPipe);

  std::set<int> lent;
  for (int session = 0; session < 7; ++session) {
    offers.ShowRandomMultiplayerWeaponOfferDialog();
    offers.UnlockCurrentRandomOffer(false);
    lent.insert(Armed());
    // A loan puts the weapon in hand without storing it as unlocked.
    EXPECT_FALSE(weapons::IsUnlocked(Armed()));
    // Ending the loan only takes the weapon back; the call after it makes the selector choose
    // again from what is left.
    offers.ResetMultiplayerUnlockedWeapons();
    selector.CheckActiveWeapon_Fast();
    EXPECT_EQ(selector.activeWeaponNumber, weapons::kSubmachineGun);
  }
  // Seven sessions and seven different weapons, so no loan repeats before each from 3 to 9 has
  // been lent.
  EXPECT_EQ(lent, std::set<int>({3, 4, 5, 6, 7, 8, 9}));
}

// The player's own gun comes back when the loan ends, whether the match ends or he leaves it.
TEST_F(WeaponShop, ALoanEndsWithThePlayersOwnGunChosenAgain) {
  for (const bool leave : {true, false}) {
    SCOPED_TRACE(leave ? "left for the menu" : "match over");
    Start("A_MainMap", R"({"Multiplayer_Gameplay": "m", "Multiplayer_Tutorial_Passed": "p", "Weapon_2_Unlocked": "u",
                           "Weapon_5_Unlocked": "u", "Weapon_5_Active": "a",
                           "RCONF_RANDOM_MULTIPLAYER_WEAPON_OFFER_ENABLED": "on"})");
    Run(0.5f);
    ASSERT_EQ(Armed(), weapons::kAssaultRifle);
    RandomOffers::Instance->ShowRandomMultiplayerWeaponOfferDialog();
    RandomOffers::Instance->UnlockCurrentRandomOffer(false);
    ASSERT_NE(Armed(), weapons::kAssaultRifle);
    if (leave) {
      // On this path the test does not end the loan itself; leaving the match has to do so.
      Do("call mapManager.garageMap");
      ASSERT_TRUE(RunUntil([] { return Scenes::activeName() == "Garage"; }, 10));
    } else {
      RandomOffers::Instance->ResetMultiplayerUnlockedWeapons();
      weaponsSelector::Instance->CheckActiveWeapon_Fast();
      EXPECT_EQ(weaponsSelector::Instance->activeWeaponNumber, weapons::kAssaultRifle);
    }
    // Looked up in the saved values rather than in the hand, so that it holds for both endings:
    // the next start picks the weapon from this key.
    EXPECT_TRUE(Prefs::Has("Weapon_5_Active"));
  }
}

}  // namespace
}  // namespace rb
