/*
 * Plays the story sites in a running game. A test starts from saved prefs, puts the player on a
 * trigger, lets time pass, and then reads objects, labels, sounds and prefs. Reading Events also
 * empties the list, so a bare call drops what was heard before the step under test. A second
 * StartOnFoot in one test goes on from the save the first left behind, which is how reloads are
 * checked; loops over separate cases quit and delete the data folder instead, so that no case sees
 * the save of another.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "core/prefs/pref_arrays.h"
#include "core/prefs/saved_values.h"
#include "core/score/score_manager.h"
#include "core/weapons/weapon_table.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "support/on_foot_test.h"
#include "world/farm/farm_quest.h"
#include "world/hospital/hospital_glass.h"

namespace rb {
namespace {

using testing::Contains;
using testing::Not;

// The farmer was saved and his production runs; the streets are empty.
constexpr std::string_view kFarmerSaved =
    R"("Achievement Pest Control": 1, "FarmerSavedDialogShown": 1, "Achievement Not Alone": 0)";

class StoryPlaces : public OnFootTest {
 protected:
  // Stands the player at that point of an object, as if he had walked there.
  void StepOnto(std::string_view name, Vec3 local = Vec3(0)) {
    // Going by way of Arena_1 takes him off the trigger he may be standing on, so stepping onto
    // the same object twice enters it twice. The target is looked up only after the wait, where it
    // stands by then.
    Do("place Arena_1");
    Run(0.2f);
    const Vec3 at = Named(name).ToWorld(local);
    Do(fmt::format("place {} {} {}", at.x, at.y, at.z));
    Run(0.3f);
  }
  void EnterCamp() {
    // The wait gives the camp time to load before a test looks at what is in it.
    Do("place Cylinder_MetroSurvivors");
    Run(3);
  }
  // Halfway from the way in to the doors, down the middle of the passage, where nobody gets past the guard.
  void PassTheGuard() { StepOnto("trigger_MetroSurvivors_doors", Vec3(0, 0, 5.5f)); }
  static std::string TextOf(std::string_view name) { return Named(name).Get<Text>()->text(); }
  // Seconds since the food cycle began, or -1 when no start time is saved.
  static double CycleSeconds() { return SecondsSinceSavedTime("FoodTimer").value_or(-1); }
};

TEST_F(StoryPlaces, AnHourOfGrowingPutsOneFoodOnTheStandHoweverLongTheWait) {
  StartOnFoot(kFarmerSaved);
  FarmQuest& farm = *FarmQuest::Instance;
  EXPECT_NEAR(CycleSeconds(), 0, 3) << "the cycle starts when production does";
  EXPECT_TRUE(Named("FoodStand").active());
  EXPECT_TRUE(Named("FoodCount").active());

  // Whole seconds keep the ticks in step with the cycle's start, at the edge of the walk's second.
  Do("clock 3540");
  // The cycle lasts 3600 seconds, so the jump leaves about 60, and the label gets to 50 some ten
  // seconds later. The limit of 15 leaves a little slack.
  ASSERT_TRUE(RunUntil([] { return TextOf("dialogTimer") == "00:00:50"; }, 15));
  EXPECT_TRUE(farm.goCollectCrops || farm.goHarvest) << "he sets off with 50 s left";
  const float field = Named("Crops").localScale().y;
  EXPECT_NEAR(field, 1.5f, 0.05f);

  // Outlasts the 50 seconds that were left, so the food is ripe and the farmer has had time to
  // bring it.
  Run(60);
  EXPECT_TRUE(PrefArrays::GetBool("FoodProduced"));
  EXPECT_TRUE(Named("FoodStand/Food").active());
  EXPECT_TRUE(Named("FoodReadyMarker").active());
  EXPECT_EQ(TextOf("dialogTimer"), "COLLECT FOOD");
  EXPECT_EQ(Named("Crops").localScale().y, 0) << "the field starts again";

  // Two more hours pass with the food still on the stand. They must not add a second food, and
  // collecting starts the next cycle from now, not from when the last one ended.
  Do("clock 7200");
  Run(2);
  StepOnto("FoodStand", Vec3(0, 0, 0.5f));
  EXPECT_EQ(Prefs::GetInt("FoodCounter"), 1) << "a cycle holds one food at most";
  EXPECT_FALSE(PrefArrays::GetBool("FoodProduced"));
  EXPECT_FALSE(Named("FoodStand/Food").active());
  EXPECT_NEAR(CycleSeconds(), 0, 3);
  EXPECT_THAT(Events("sounds"), Contains("pickups/food"));
}

TEST_F(StoryPlaces, AClockSetBackHoldsTheFarmCountdownAtTheWholeHour) {
  StartOnFoot(kFarmerSaved);
  for (const int days : {1, 30, 365}) {
    SCOPED_TRACE(days);
    // A day back makes the elapsed time about -86400 seconds. Plain subtraction would then show 25
    // hours left, but the label has to stop at the full hour.
    Do(fmt::format("clock {}", -days * 86400));
    Run(1.1f);
    EXPECT_EQ(TextOf("dialogTimer"), "01:00:00");
    EXPECT_FALSE(PrefArrays::GetBool("FoodProduced"));
    // The clock command is relative, so this undoes the jump and each round starts from the same
    // time.
    Do(fmt::format("clock {}", days * 86400));
  }
  // Some four seconds of play have passed in all, so about 00:59:55 is left. Had a jump back moved
  // the saved start, the return would have added a day or more to the cycle and ripened the food.
  Run(1.1f);
  EXPECT_TRUE(TextOf("dialogTimer").starts_with("00:59:5")) << TextOf("dialogTimer");
}

TEST_F(StoryPlaces, ASpeedUpTakesItsMinutesOffOnceACycle) {
  StartOnFoot(fmt::format(R"({}, "RCONV_RV_AMOUNT_FOOD_SPEEDUP": "30")", kFarmerSaved));
  FarmQuest& farm = *FarmQuest::Instance;
  Object& speedUp = Named("rvFoodSpeedUpButton");
  farm.Check_Speedup_RV_Status();
  ASSERT_TRUE(speedUp.activeSelf());
  EXPECT_EQ(TextOf("rvFoodSpeedUpButton/Label"), "30 MIN");

  farm.UpdateAfterRewardedVideo();
  // The 30 minutes are taken off by making the cycle 1800 seconds older, not by shortening the
  // hour.
  EXPECT_NEAR(CycleSeconds(), 1800, 3);
  farm.Check_Speedup_RV_Status();
  EXPECT_FALSE(speedUp.activeSelf()) << "not twice in one cycle";

  // Another 1800 seconds on top of those from the speed-up complete the hour, so there is food to
  // collect and a new cycle can begin.
  Do("clock 1800");
  Run(2);
  farm.CollectFood();
  farm.Check_Speedup_RV_Status();
  EXPECT_TRUE(speedUp.activeSelf()) << "a new cycle may be hurried again";
}

TEST_F(StoryPlaces, ASpeedUpOfBillionsOfMinutesRipensTheFoodRatherThanRestartItsCycle) {
  // The first value fits an int as minutes, but its 12000000000 seconds do not; the second is too
  // large for an int even as minutes. A wrapped result could put the start in the future, so the
  // age must come out as at least one whole interval.
  for (const char* minutes : {"200000000", "9000000000000"}) {
    StartOnFoot(fmt::format(R"({}, "RCONV_RV_AMOUNT_FOOD_SPEEDUP": "{}")", kFarmerSaved, minutes));
    FarmQuest::Instance->UpdateAfterRewardedVideo();
    EXPECT_GE(CycleSeconds(), FarmQuest::FOOD_PRODUCTION_INTERVAL) << minutes;
  }
}

TEST_F(StoryPlaces, FoodPickedUpOnTheWayCountsAndStartsANewCycle) {
  StartOnFoot(fmt::format(R"({}, "FoodProduced": 1, "FoodCounter": 2)", kFarmerSaved));
  EXPECT_TRUE(Named("FoodStand/Food").active());
  // The pickup sits two levels below the root, which shows that collecting it removes the whole
  // item and not just the object that was touched.
  const Ref<Object> loose = Spawn(R"({"name": "Loose", "children": [{"name": "Holder", "children": [
      {"name": "Food", "components": {"SphereCollider": {"radius": 0.9, "trigger": true}, "PickupFood": {}}}]}]})");
  loose->SetPosition(Player().position() + kUp);
  Run(0.3f);
  EXPECT_FALSE(loose) << "the whole item goes";
  EXPECT_EQ(Prefs::GetInt("FoodCounter"), 3);
  EXPECT_FALSE(PrefArrays::GetBool("FoodProduced"));
  EXPECT_NEAR(CycleSeconds(), 0, 3);
  EXPECT_TRUE(Named("FoodStand/Food").active()) << "what the stand shows stays";
}

// One sale: the food and price in the save, what the panel should show, and what should be left
// afterwards. A null remotePrice leaves the default price in force.
struct Trade {
  const char* name;
  int food;
  const char* remotePrice;
  const char* money;
  const char* foodShown;
  bool canTrade;
  int coins;
  int foodLeft = 0;
};

TEST_F(StoryPlaces, TheMayorPaysForEveryFoodAtTheBarterPrice) {
  // The default price is 50, so five foods bring 250, and a remote price of 80 makes that 400.
  // With no food the panel shows the price of one, without a button. INT_MAX foods at 50 would
  // overflow, so the sum stops at 2147483647.
  const Trade trades[] = {
      {"five at the default price", 5, nullptr, "250", "5", true, 250},
      {"a remote price", 5, "80", "400", "5", true, 400},
      {"nothing to sell", 0, nullptr, "50", "1", false, 0},
      {"less than none, which only a damaged save holds", -3, nullptr, "50", "1", false, 0, -3},
      {"more than a balance holds", INT_MAX, nullptr, "2147483647", "2147483647", true, INT_MAX},
  };
  for (const Trade& trade : trades) {
    SCOPED_TRACE(trade.name);
    // kFarmerSaved is not used here because it sets Achievement Not Alone to 0, and the mayor
    // trades only after he has been found.
    std::string prefs = fmt::format(R"({}, "Achievement Not Alone": 1, "FoodCounter": {})",
                                    R"("Achievement Pest Control": 1, "FarmerSavedDialogShown": 1)", trade.food);
    if (trade.remotePrice) prefs += fmt::format(R"(, "RCONF_BARTER_COST": "{}")", trade.remotePrice);
    StartOnFoot(prefs);
    // Starts the balance at zero, so that the coins counted below come from the trade alone.
    ScoreManager::score = 0;
    EnterCamp();
    // He stands behind his counter; customers stand three ahead of him.
    Object& mayor = Named("SurvivorsBoss");
    StepOnto("SurvivorsBoss", Vec3(0, 0, 3));
    ASSERT_TRUE(Named("barterPanel").active());
    EXPECT_EQ(TextOf("moneyText"), trade.money);
    EXPECT_EQ(TextOf("foodText"), trade.foodShown);
    EXPECT_EQ(Named("barterButton").activeSelf(), trade.canTrade);
    // He was found in an earlier visit, so he is already at his counter and there is no walk to
    // wait for.
    EXPECT_LT(Distance(mayor.position(), Named("Camp_Trade").position()), 0.1f);
    if (trade.canTrade) Do("tap op:SwapFoodForMoney");
    EXPECT_EQ(ScoreManager::score, trade.coins);
    // A negative count stays in the save as it was; only the panel treats it as nothing to sell.
    EXPECT_EQ(Prefs::GetInt("FoodCounter"), trade.foodLeft);
    // Nothing is left to sell, and the panel says so.
    EXPECT_EQ(TextOf("foodText"), "1");
    EXPECT_FALSE(Named("barterButton").activeSelf());
    Quit();
    std::filesystem::remove_all(dataFolder());
  }
}

// At a later visit, with Hob long since told, the camp still cheers but no longer sends him to Hob.
TEST_F(StoryPlaces, ACampThatHasSentItsNewsOnlyCheers) {
  // The last flag says that Hob has heard the news. The next test sets it by walking up to him.
  StartOnFoot(R"("Achievement Pest Control": 1, "FarmerSavedDialogShown": 1, "Achievement Not Alone": 1,
    "GuardsFarmerSavedDialogShown": 1, "SurvivorsFoundFarmerDialogShown": 1)");
  EnterCamp();
  Events("sounds");
  StepOnto("Applause");
  EXPECT_THAT(Events("sounds"), Contains("people/applause"));
  EXPECT_FALSE(Named("dialog_survivors_saved").active());
}

// The steps depend on each other: meeting the mayor records the achievement, closing his dialog
// sends him walking, and his arrival brings up the markers that lead on to Hob.
TEST_F(StoryPlaces, TheMayorIsFoundOnceAndWalksToHisCounter) {
  StartOnFoot(kFarmerSaved);
  EnterCamp();
  StepOnto("SurvivorsBoss");
  EXPECT_TRUE(Named("dialog_survivors_found").active());
  EXPECT_EQ(Prefs::GetInt("Achievement Not Alone"), 1);
  EXPECT_FALSE(Named("LeaderMarker").active());
  Do("tap op:Exit_Dialog_SurvivorsFound");
  Object& mayor = Named("SurvivorsBoss");
  // His marker is off while he walks, so its return tells that he has arrived.
  ASSERT_TRUE(RunUntil([&] { return Named("LeaderMarker").active(); }, 40)) << "he gets to his counter";
  EXPECT_LT(Distance(mayor.position(), Named("Camp_Trade").position()), 0.5f);
  EXPECT_TRUE(Named("FarmerMarker").active()) << "Hob wants to hear the news";

  Events("sounds");
  StepOnto("Applause");
  EXPECT_THAT(Events("sounds"), Contains("people/applause"));
  EXPECT_TRUE(Named("dialog_survivors_saved").active());
  Do("tap text:HAPPY TO HELP");
  // The check above has emptied the sound list, so applause found now could only come from this
  // second step.
  StepOnto("Applause");
  EXPECT_THAT(Events("sounds"), Not(Contains("people/applause"))) << "once a visit";

  StepOnto("Farmer");
  EXPECT_TRUE(Named("dialog_farmer_survivors_found").active()) << "Hob hears the news";
  EXPECT_TRUE(PrefArrays::GetBool("SurvivorsFoundFarmerDialogShown"));
  EXPECT_FALSE(Named("FarmerMarker").active());
}

// The two flags are not opposites: when the guard has not been told, the doors stay shut and make
// neither sound.
struct DoorCase {
  const char* name;
  const char* prefs;
  bool opens;
  bool locked;  // sounds so
};

TEST_F(StoryPlaces, TheCampDoorsOpenOnlyOnceTheGuardHasLetThePlayerIn) {
  const DoorCase cases[] = {
      {"farmer not saved", "", false, true},
      {"farmer saved, guard not told", R"("FarmerSavedDialogShown": 1)", false, false},
      {"guard has let him in", R"("FarmerSavedDialogShown": 1, "GuardsFarmerSavedDialogShown": 1)", true, false},
  };
  for (const DoorCase& door : cases) {
    SCOPED_TRACE(door.name);
    StartOnFoot(door.prefs);
    EnterCamp();
    Events("sounds");
    StepOnto("trigger_MetroSurvivors_doors", Vec3(0, 0, 1.6f));
    // The doors' animator stays disabled until they are let open, so enabled stands for open here
    // and in the tests below.
    EXPECT_EQ(Named("CampDoors").Get<Animator>()->enabled(), door.opens);
    // Kept in a variable because both counts need it and a second read would come back empty.
    const std::vector<std::string> sounds = Events("sounds");
    EXPECT_EQ(std::ranges::count(sounds, "world/bunker_locked") == 1, door.locked);
    EXPECT_EQ(std::ranges::count(sounds, "world/bunker_unlocked") == 1, door.opens);
    Quit();
    std::filesystem::remove_all(dataFolder());
  }
}

TEST_F(StoryPlaces, TheGuardTurnsThePlayerAwayOnceThenLetsHimInWhenHobIsSafe) {
  StartOnFoot();
  EnterCamp();
  Object& marker = Named("GuardMarker");
  EXPECT_TRUE(marker.active());
  PassTheGuard();
  EXPECT_TRUE(Named("dialog_guards_farmer_not_saved").active());
  EXPECT_THAT(Events("sounds"), Contains("speech/guard_call"));
  Do("tap op:Exit_Dialog_Guards_Farmer_Not_Saved");
  PassTheGuard();
  EXPECT_FALSE(Named("dialog_guards_farmer_not_saved").active()) << "he says it once";
  EXPECT_THAT(Events("sounds"), Not(Contains("speech/guard_call")));

  // Hob is saved while the camp is still loaded.
  PrefArrays::SetBool("FarmerSavedDialogShown", true);
  // The pref is set first, so whatever reads it while the event runs finds Hob saved. The event
  // brings the news to a camp that was loaded before it happened.
  FarmQuest::Instance->farmerSavedDialogShown.Fire();
  EXPECT_TRUE(marker.active());
  PassTheGuard();
  ASSERT_TRUE(Named("dialog_guards_farmer_saved").active());
  Do("tap op:Exit_Dialog_Guards_Farmer_Saved");
  EXPECT_TRUE(Named("CampDoors").Get<Animator>()->enabled()) << "closing his dialog opens the doors";
  EXPECT_TRUE(PrefArrays::GetBool("GuardsFarmerSavedDialogShown"));
}

TEST_F(StoryPlaces, TwentyAcidHitsBreakTheGlassAndLetTheBossesOut) {
  StartOnFoot();
  hospital_glass& glass = *Named("HospitalGlass").Get<hospital_glass>();
  Events("sounds");
  // Stops one hit short of breaking. ElementsAre demands that the crack is the only sound, so the
  // other eighteen hits must be silent.
  for (int hit = 1; hit <= 19; ++hit) glass.CountShootsOnGlass();
  EXPECT_THAT(Events("sounds"), testing::ElementsAre("world/glass_crack")) << "only the tenth hit is heard";
  EXPECT_TRUE(Named("HospitalGlass/Glass").activeSelf());
  EXPECT_FALSE(Named("ZOMBIE_Boss_Lab_1").activeSelf());
  glass.CountShootsOnGlass();
  EXPECT_THAT(Events("sounds"), Contains("world/glass_break"));
  EXPECT_FALSE(Named("HospitalGlass/Glass").activeSelf());
  EXPECT_TRUE(Prefs::Has("Hospital_Glass_Broken"));
  for (const char* boss : {"ZOMBIE_Boss_Lab_1", "ZOMBIE_Boss_Lab_2", "ZOMBIE_Boss_Lab_3"}) {
    EXPECT_TRUE(Named(boss).activeSelf()) << boss;
  }

  // The save is kept, so the broken glass must now come from Hospital_Glass_Broken and not from
  // hits.
  StartOnFoot();
  Do("place Cylinder_Hospital");
  Run(3);
  EXPECT_FALSE(Named("HospitalGlass/Glass").activeSelf()) << "it stays broken";
  EXPECT_FALSE(Named("triggerInfoAboutGlass").activeSelf());
}

TEST_F(StoryPlaces, OnlyTheAcidGunGetsThroughTheGlass) {
  for (const int weapon : {weapons::kAssaultRifle, weapons::kAcidGun}) {
    SCOPED_TRACE(weapon);
    StartArmed(weapon, 200);
    // With the zombies gone nothing can stop the shots or hurt the player while he fires.
    Destroy(Named("InteriorZombies"));
    Do("place Cylinder_Hospital");
    Run(3);
    StepOnto("HospitalGlass", Vec3(0, 0, 6));
    // He stands on the glass's forward side, so he needs the half turn to face it.
    Player().SetRotation(Named("HospitalGlass").rotation() * Euler(0, 180, 0));
    Run(1.5f);  // the camera comes round
    Do("key 'Mouse Left' down");
    Run(6);
    Do("key 'Mouse Left' up");
    // Both guns fire for the same time, so the weapon alone decides whether the glass breaks.
    EXPECT_EQ(Prefs::Has("Hospital_Glass_Broken"), weapon == weapons::kAcidGun) << "held for six seconds";
    Quit();
    std::filesystem::remove_all(dataFolder());
  }
}

TEST_F(StoryPlaces, TheBunkerDoorOpensWithItsKeyAndStaysOpen) {
  StartOnFoot();
  StepOnto("enterBunkerTolvy", Vec3(0, 0, 2));
  EXPECT_THAT(Events("sounds"), Contains("world/bunker_locked"));
  EXPECT_TRUE(Named("dialog_findkey_bunkertolvy").active()) << "the door says where the key is";
  EXPECT_FALSE(Named("BunkerTolvyDoor").Get<Animator>()->enabled());

  StartOnFoot(R"("Key_TolvyBunker_Found": "keytbf")");
  StepOnto("enterBunkerTolvy", Vec3(0, 0, 2));
  EXPECT_TRUE(Named("BunkerTolvyDoor").Get<Animator>()->enabled());
  EXPECT_THAT(Events("sounds"), Contains("world/bunker_unlocked"));
  EXPECT_TRUE(Prefs::Has("Tolvy_Bunker_Unlocked"));

  // No key is passed this time: the door opens from the save, and silently, since nobody is
  // unlocking it now.
  StartOnFoot();
  EXPECT_TRUE(Named("BunkerTolvyDoor").Get<Animator>()->enabled()) << "open at once after a reload";
  EXPECT_THAT(Events("sounds"), Not(Contains("world/bunker_unlocked")));
}

TEST_F(StoryPlaces, TheLabDoorOpensOnceAndThenRemindsOfTheAcidOncePerScene) {
  // The gun is in the save because the reminder is meant for a player who owns it and has not yet
  // broken the glass.
  StartOnFoot(R"("Key_Hospital_Found": "keyhof", "AcidGun": "acdg")");
  Do("place Cylinder_Hospital");
  Run(3);
  const Vec3 atTheDoor(0, 0, 1.8f);
  StepOnto("enterHospitalScientist", atTheDoor);
  EXPECT_TRUE(Prefs::Has("Hospital_Door_Unlocked"));
  ASSERT_TRUE(Named("dialog_scientistfound").active());
  // An open lab door is one whose collider is off, so that he can walk through.
  EXPECT_FALSE(Named("enterHospitalScientist/Door").Get<Collider>()->enabled());
  EXPECT_FALSE(Named("dialog_glass_info_reminder").active());
  Do("tap text:NOT FOR LONG");

  // The first entry showed only the scientist's dialog. The second brings the reminder, and the
  // third, further down, must bring nothing.
  StepOnto("enterHospitalScientist", atTheDoor);
  ASSERT_TRUE(Named("dialog_glass_info_reminder").active()) << "he owns the acid gun and the glass is whole";
  Do("tap text:RIGHT");
  StepOnto("enterHospitalScientist", atTheDoor);
  EXPECT_FALSE(Named("dialog_glass_info_reminder").active());

  StartOnFoot();
  Do("place Cylinder_Hospital");
  Run(3);
  EXPECT_FALSE(Named("enterHospitalScientist/Door").Get<Collider>()->enabled()) << "still open after a reload";
}

TEST_F(StoryPlaces, TheDeadManBurnsOnceAndLeavesACoin) {
  StartOnFoot();
  Do("place Cylinder_House");
  Run(3);
  StepOnto("House_Chair");
  EXPECT_TRUE(Named("Fright_Chair/DeadMan/Fire").activeSelf());
  Do("place House_Laugh");  // out of the coin's way
  // About 3.9 seconds after he stepped up, counting the 0.3 of StepOnto, the body is gone but the
  // coin is not there yet. It appears by seven seconds, when the whole chair scene is switched
  // off.
  Run(3.6f);
  EXPECT_TRUE(Prefs::Has("Umarlak_Done"));
  EXPECT_FALSE(Named("Fright_Chair/DeadMan").activeSelf());
  EXPECT_FALSE(Named("Coin_Fright_Chair").activeSelf());
  Run(3.1f);
  EXPECT_TRUE(Named("Coin_Fright_Chair").activeSelf());
  EXPECT_FALSE(Named("Fright_Chair").activeSelf());

  StartOnFoot();
  Do("place Cylinder_House");
  Run(3);
  EXPECT_FALSE(Named("Fright_Chair").activeSelf()) << "the house stays empty";
}

TEST_F(StoryPlaces, TheGarageRollsUpForHimOrHisCarAndDownBehindWhoeverLeaves) {
  StartOnFoot();
  const Animator& door = *Named("SafeHouseGarage/Door").Get<Animator>();
  const auto at = [&](std::string_view state) { return door.IsInState(state); };
  ASSERT_FALSE(at("garaz_doors"));
  Events("sounds");
  StepOnto("SafeHouse_GarageDoor");
  EXPECT_TRUE(at("garaz_doors")) << door.state();
  EXPECT_THAT(Events("sounds"), Contains("world/garage_door"));
  Do("place Arena_1");
  Run(0.5f);
  EXPECT_TRUE(at("garaz_doors_close")) << door.state();

  // In by car; he gets out inside and walks off, and the door comes down on the car.
  Do("place Parking_DUNE_BUGGY");
  Run(1);
  Do("tap op:Enter_Car");
  Run(1);
  // Sitting in a car makes the player a child of another object, so a parent means he is riding.
  ASSERT_TRUE(Player().parent()) << "in the buggy";
  Do("place SafeHouse_GarageDoor");
  Run(0.5f);
  EXPECT_TRUE(at("garaz_doors")) << door.state();
  Do("tap op:Exit_Car");
  Run(1.5f);
  ASSERT_FALSE(Player().parent());
  // Getting out must not count as leaving, though the one at the door changes from car to player.
  EXPECT_TRUE(at("garaz_doors")) << "still open as he steps out";
  Do("place Arena_1");
  Run(0.5f);
  EXPECT_TRUE(at("garaz_doors_close")) << door.state();
}

TEST_F(StoryPlaces, TheVaultDoorsOpenedOnceStandOpenAtEachVisitWithoutSwingingAgain) {
  StartOnFoot(R"("Key_bunker_Found": "keybfo", "BunkerInteriorDoors_Unlocked": "buidou")");
  const Animator& leaves = *Named("BunkerInnerDoors/Leaves").Get<Animator>();
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    Do("place Cylinder_Bunker");
    // Waits for the interior itself instead of a fixed time, so that the checks come right after
    // it appears.
    ASSERT_TRUE(RunUntil([] { return Named("Interior_Bunker").active(); }, 3));
    Run(0.1f);
    EXPECT_FALSE(Named("BunkerInnerDoors/Bars").activeSelf());
    EXPECT_TRUE(leaves.IsInState("bunker_doors"));
    // One is the end of the animation. A door that swung again would still be on its way this soon
    // after the interior appeared.
    EXPECT_EQ(leaves.StateTime(), 1) << "open from the first frame";
    Run(3);
    Do("place Exit_Bunker");
    Run(3);
    ASSERT_FALSE(Named("Interior_Bunker").active());
  }
}

TEST_F(StoryPlaces, TheBathHousesFrightPlaysOutEvenWhenHeRunsFromTheHouse) {
  StartOnFoot();
  Do("place Cylinder_House");
  ASSERT_TRUE(RunUntil([] { return Named("Interior_House").active(); }, 3));
  Run(1);
  StepOnto("House_Bath");
  ASSERT_TRUE(Named("Fright_Bath/DeadMan/Fire").activeSelf());
  EXPECT_LT(Distance(Named("Fright_Bath/DeadMan").position(), Named("House_BathStand").position()), 0.01f)
      << "he sits up";
  // He leaves while the fire burns, so the rest of the scene has to run with the interior switched
  // off.
  Do("place Exit_House");
  ASSERT_TRUE(RunUntil([] { return !Named("Interior_House").active(); }, 3));
  // Longer than the 6.7 seconds that the chair's scene is given above.
  Run(7);
  EXPECT_TRUE(Prefs::Has("UmarlakWanna_Done"));
  Do("place Cylinder_House");
  ASSERT_TRUE(RunUntil([] { return Named("Interior_House").active(); }, 3));
  Run(0.5f);
  EXPECT_FALSE(Named("Fright_Bath").activeSelf()) << "no fire left burning";
  EXPECT_TRUE(Named("Coin_Fright_Bath").activeSelf()) << "and his coin waits";
}

// Its bark gives it voice, as a pet's does.
TEST_F(StoryPlaces, TheCampDogIsHeardOnceAtEachBark) {
  StartOnFoot(kFarmerSaved);
  EnterCamp();
  ASSERT_TRUE(Named("Dog").active());
  Events("sounds");
  Run(25);
  // An exact count, so a bark that sounds twice fails as surely as a silent one.
  EXPECT_EQ(std::ranges::count(Events("sounds"), "people/dog_bark_1"), 1);
}

}  // namespace
}  // namespace rb
