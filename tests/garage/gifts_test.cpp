/*
 * Plays through the ways the shop hands out items for watched videos: the unlock buttons of three
 * showrooms and the offers that come up on a timer. Each test seeds the save, opens a visit, then
 * waits for an offer or asks for one by calling ShowAnOffer, and reads the outcome from the screen
 * and the save. The offer tests share one rule: something that holds an offer back must neither
 * show it nor raise the saved 12-hour count. Many then clear the obstacle and expect the next
 * offer to come as usual.
 */
#include "core/hub/hub_pause.h"
#include "core/hub/map_manager.h"
#include "core/weapons/player_shooting.h"
#include "support/shop_test.h"

namespace rb {
namespace {

class Gifts : public ShopTest {
 protected:
  // The argument is spliced in as raw members after a comma, so it needs at least one "key": value
  // pair and no braces of its own. The interval of 10 set here is what AwaitOffer's time limit is
  // built on.
  void VisitWithOffers(std::string_view morePrefs) {
    Visit(fmt::format(R"("RCONF_RANDOM_OFFER_ENABLED": "on", "RCONF_RANDOM_OFFER_INTERVAL": "10", {})", morePrefs));
  }
  // Waits 11, just past the interval of 10 that VisitWithOffers sets, so false means that a whole
  // interval went by without an offer. The closing 0.4 runs in either case.
  [[nodiscard]] bool AwaitOffer() {
    const bool came = RunUntil([] { return Shows("dialog_randomOffer"); }, 11);
    Run(0.4f);
    return came;
  }
  // An offer asked for while something holds it back stays away and is not counted.
  void ExpectOfferHeldBack() {
    Do("call RandomOffers.ShowAnOffer");
    EXPECT_FALSE(Shows("dialog_randomOffer"));
    // The count is compared with 0, not with its earlier value, so this helper only fits before
    // the first offer of a test has been shown.
    EXPECT_EQ(Prefs::GetInt("NumberOfOffersDuringLast12Hours"), 0);
  }
};

TEST_F(Gifts, EachShowroomUnlocksOneItemByVideosAndALowerAmountShortensTheWait) {
  struct Case {
    const char *panel, *open, *watch, *key;
    int steps;
  };
  // The pet's saved remainder of 4 is larger than its amount of 2. It has to be cut down to the
  // new amount, or its tag could not start at 0/2 below.
  Visit(R"("RCONV_RV_AMOUNT_UZI": "2", "RCONV_RV_AMOUNT_SHERIFFCAR": "2", "RCONV_RV_AMOUNT_PET1": "2",
           "RV_AMOUNT_LEFT_PET1": 4)");
  // The steps are presses of the right arrow from the item on which a panel opens: one for the
  // weapon and the car, none for the pet, which is on show at once.
  for (const Case& c :
       {Case{"selectWeaponPanel", "Open_WeaponsSelect_Panel true", "ShowRewardedGetUziAd", "Weapon_2_Unlocked", 1},
        Case{"selectCarPanel", "Open_CarSelect_Panel", "ShowRewardedGetSheriffCarAd", "Car2_Unlocked", 1},
        Case{"selectPetPanel", "Open_PetSelectMenu_Panel", "ShowRewardedGetPet1Ad", "Pet_1_Unlocked", 0}}) {
    SCOPED_TRACE(c.panel);
    Do(fmt::format("call HubPanels.{}", c.open));
    Run(0.4f);
    Press("Arrow_Right", c.steps);
    // The tag is read before each video: 0/2, watch, 1/2, watch. The key must still be missing
    // before the second video, so one video alone may not unlock the item.
    for (const char* progress : {"0/2", "1/2"}) {
      EXPECT_EQ(TextOf(fmt::format("{}/ShopButtons/Video/Tag/Watch", c.panel)), progress);
      EXPECT_FALSE(Prefs::Has(c.key));
      Watch(fmt::format("op:{}", c.watch));
    }
    EXPECT_TRUE(Prefs::Has(c.key));
    EXPECT_TRUE(Shows(fmt::format("{}/ShopButtons/Select", c.panel)));
    Do("tap name:Back");
  }
}

TEST_F(Gifts, OffersWalkTheirListPastWhatIsOwnedAndStopAtTheLimitUntilItsTimeIsUp) {
  // With cars and pets marked as owned, only weapons are left to offer. The saved place of -5 lies
  // outside any list and must still lead to a valid first offer.
  VisitWithOffers(R"("AllCarsUnlocked": 1, "AllPetsUnlocked": 1, "RCONF_RANDOM_OFFER_LIMIT": "2",
                     "CurrentRandomOfferWeapon": -5, "Weapon_4_Unlocked": "u")");
  ASSERT_TRUE(AwaitOffer());
  EXPECT_EQ(TextOf("randomOfferName"), "REVOLVER");
  // Leaving the dialog gives nothing, yet the offer counts: this one and the next together use up
  // the limit of 2.
  Open("Exit_Dialog_RandomOffer");
  EXPECT_FALSE(Prefs::Has("Weapon_3_Unlocked"));

  ASSERT_TRUE(AwaitOffer());
  Watch("op:ShowRewardedAd_RandomOffer");
  EXPECT_TRUE(Logged("random_offer_got_submachine_gun"));
  EXPECT_EQ(Prefs::GetString("Weapon_2_Unlocked"), "w2u");
  EXPECT_EQ(PlayerShooting::Instance->armed(), weapons::kSubmachineGun);
  EXPECT_EQ(PlayerShooting::Instance->ammoCurrent, 1000);

  // The limit is reached, so a whole interval passes without an offer. Moving the clock on by
  // 43200 seconds, which is 12 hours, opens the way for the next one.
  EXPECT_FALSE(AwaitOffer());
  Do("clock 43200");
  EXPECT_TRUE(AwaitOffer());
}

TEST_F(Gifts, AWeaponWonAtTheWheelLeavesTheCarsAmmunitionOnTheHud) {
  VisitWithOffers(R"("AllCarsUnlocked": 1, "AllPetsUnlocked": 1, "Car7_Unlocked": "u", "Ammo_Car_Tank": 7)");
  Open("Open_CarSelect_Panel");
  // Six steps from the first car reach the seventh, which is owned through Car7_Unlocked.
  Press("Arrow_Right", 6);
  Open("Select_Button_Activate");
  ASSERT_TRUE(AwaitOffer());
  Watch("op:ShowRewardedAd_RandomOffer");
  // The gift is a weapon, since cars and pets are marked as owned, but he sits in the car. The
  // label must keep the car's 7 and the rocket icon instead of changing to the new weapon's
  // ammunition.
  EXPECT_EQ(TextOf("AmmoLabelMain/ammo_txt"), "7");
  EXPECT_TRUE(Shows("AmmoLabelMain/ammo_ico_rocket"));
}

TEST_F(Gifts, NoOfferOpensOverAShowroomOrALoadingScreenAndTheLastPetCompletesItsAchievement) {
  // All the weapons are owned too, but that is only found out when one is drawn.
  std::string owned = R"("AllCarsUnlocked": 1)";
  // Pets 1 to 6 are owned, which leaves pet 7 as the one gift still to be had.
  for (int pet = 1; pet <= 6; ++pet) owned += fmt::format(R"(, "Pet_{}_Unlocked": "u")", pet);
  for (int weapon = 2; weapon <= 9; ++weapon) owned += fmt::format(R"(, "Weapon_{}_Unlocked": "u")", weapon);
  VisitWithOffers(owned);
  for (const char* panel : {"Open_WeaponsSelect_Panel true", "Open_CarSelect_Panel", "Open_PetSelectMenu_Panel"}) {
    Do(fmt::format("call HubPanels.{}", panel));
    Do("call RandomOffers.ShowAnOffer");
    ASSERT_FALSE(Shows("dialog_randomOffer")) << panel;
    Run(0.4f);
    Do("tap name:Back");
  }
  // Behind a doorway's loading screen it could be neither seen nor closed.
  Do("call HubHud.LoadScreen_Interior_Enable");
  Do("call RandomOffers.ShowAnOffer");
  EXPECT_FALSE(Shows("dialog_randomOffer"));
  Do("call HubHud.LoadScreen_Interior_Disable");
  EXPECT_EQ(Prefs::GetInt("NumberOfOffersDuringLast12Hours"), 0);

  ASSERT_TRUE(AwaitOffer());
  Watch("op:ShowRewardedAd_RandomOffer");
  EXPECT_TRUE(Shows("pet7_obj"));
  EXPECT_EQ(Prefs::GetInt("Achievement Petting Zoo"), 1);
  EXPECT_FALSE(AwaitOffer());
  // The save began with neither flag, so a sum of 2 shows that both were set along the way: the
  // pets' by the last gift, the weapons' by finding none left to draw.
  EXPECT_EQ(Prefs::GetInt("AllWeaponsUnlocked") + Prefs::GetInt("AllPetsUnlocked"), 2);
}

// Its own close would set the world going again behind a menu that holds it.
TEST_F(Gifts, NoOfferOpensOverAMenuThatHoldsTheWorld) {
  VisitWithOffers(R"("AllCarsUnlocked": 1, "AllPetsUnlocked": 1)");
  // MapCam_Switch stands on both sides of its pair because the same operation opens and closes the
  // map.
  for (const auto& [open, close] : {std::pair{"pauseMap", "unpauseMap"}, std::pair{"MapCam_Switch", "MapCam_Switch"},
                                    std::pair{"OpenAchievementsPanel", "CloseAchievementsPanel"}}) {
    SCOPED_TRACE(open);
    Open(open);
    Do("call RandomOffers.ShowAnOffer");
    EXPECT_FALSE(Shows("dialog_randomOffer"));
    // The refused offer must also leave the pause alone, so the world is still held before the
    // menu is closed.
    EXPECT_TRUE(mapManager::Instance->pause->gamePaused);
    Open(close);
  }
  EXPECT_EQ(Prefs::GetInt("NumberOfOffersDuringLast12Hours"), 0);
  EXPECT_TRUE(AwaitOffer());
}

// From his fall to his return the banner and the continue panel lie over it, and he could neither see it nor close it.
TEST_F(Gifts, NoOfferOpensWhileHeLiesDead) {
  VisitWithOffers(R"("AllCarsUnlocked": 1, "AllPetsUnlocked": 1)");
  Do("call PlayerHealth.Death");
  Run(0.5f);
  ExpectOfferHeldBack();
  ASSERT_TRUE(RunUntil([] { return Shows("continueWastedPanel"); }, 5));
  // The video brings him back to life, and only then may the timed offer appear.
  Watch("op:ShowRewardedAd_Continue");
  EXPECT_TRUE(AwaitOffer());
}

// A story dialog leaves the world running, and would lie over the offer and outlast it.
TEST_F(Gifts, NoOfferOpensUnderAStoryDialog) {
  VisitWithOffers(R"("AllCarsUnlocked": 1, "AllPetsUnlocked": 1)");
  Do("call HubDialogs.Dialog_Battery_Found");
  Run(0.4f);
  ExpectOfferHeldBack();
  Do("tap name:dialog_batteryfound/Card/Buttons/Ok");
  EXPECT_TRUE(AwaitOffer());
}

}  // namespace
}  // namespace rb
