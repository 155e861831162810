// The story after the farm, a chapter a test, each from the save that the one before leaves and by the on-screen
// controls alone. The arrow is followed wherever it leads.
#include <filesystem>

#include "core/score/score_manager.h"
#include "platform/storage/prefs.h"
#include "support/story_test.h"

namespace rb {
namespace {

class StoryChapters : public StoryTest {
 protected:
  // From the hospital key, in past its guards, to Mildew behind the glass.
  void ToTheGlass() {
    Follow("Key_Hospital/Item", 300);
    GoThrough("Cylinder_Hospital", "Interior_Hospital", true);
    CloseAchievements();
    for (int round = 0; round < 3; ++round) Do("fight 10");
    Follow("enterHospitalScientist", 60);
    Ok("NOT FOR LONG");
    GoTo("triggerInfoAboutGlass", 30);
  }
};

TEST_F(StoryChapters, TheGuardLetsHobsFriendInAndMayorOttoBuysHisFood) {
  StartFrom(AfterFarm());
  Follow("Waypoint_Camp_Road", 200);
  Follow("Cylinder_MetroSurvivors");
  ASSERT_TRUE(RunUntil([] { return Shows("buildings_metro_survivors"); }, 5));
  Run(1);
  Follow("Guard");
  ASSERT_TRUE(Shows("dialog_guards_farmer_saved"));
  Answer("Exit_Dialog_Guards_Farmer_Saved");
  EXPECT_EQ(Guided(), "SurvivorsBoss") << "the doors open for him";

  // Who quits here comes back to find the arrow leading in again, and the doors opening at his step.
  Reload();
  Follow("Cylinder_MetroSurvivors", 200);
  ASSERT_TRUE(RunUntil([] { return Shows("buildings_metro_survivors"); }, 5));
  Run(1);
  GoTo("trigger_MetroSurvivors_doors", 30);
  Run(2);

  Follow("SurvivorsBoss");
  ASSERT_TRUE(Shows("dialog_survivors_found"));
  Answer("Exit_Dialog_SurvivorsFound");
  EXPECT_EQ(Guided(), "Exit_MetroSurvivors") << "to take the news to Hob";
  Run(8);  // Otto walks to his counter
  // The camp cheers him as he turns to go, then he thinks better of it and trades.
  Do("goto Camp_Applause 30");
  Run(0.5f);
  ASSERT_TRUE(Shows("dialog_survivors_saved"));
  Answer("Exit_Dialog_SurvivorsSaved");
  Do("goto LeaderMarker 30");  // over his counter
  Run(0.5f);
  ASSERT_TRUE(Shows("barterPanel"));
  const int coins = ScoreManager::score;
  Do("tap op:SwapFoodForMoney");
  EXPECT_EQ(ScoreManager::score, coins + 50);
  EXPECT_EQ(Prefs::GetInt("FoodCounter"), 0);
  Do("tap op:Exit_Barter_Panel");

  // Out, and back to Hob with the news.
  Follow("Exit_MetroSurvivors");
  ASSERT_TRUE(RunUntil([] { return !Shows("buildings_metro_survivors"); }, 5));
  Run(0.5f);
  Follow("Farmer", 300);
  ASSERT_TRUE(Shows("dialog_farmer_survivors_found"));
  Answer("Exit_Dialog_FarmerSurvivorsFound");
  EXPECT_EQ(Guided(), "") << "the quest is done";
  ExpectSaveHolds(AfterCamp());
}

// The arrow first points at the road before the camp, but a player may come to its door his own way: along the
// pavement, round the back from the farm, up from Orvik. He is led on inside, not sent out again to the road.
TEST_F(StoryChapters, WhoeverFindsTheCampsDoorHisOwnWayIsLedOnInside) {
  for (const std::string_view from : {"SafeHouse", "Farm_Gate", "Street_Orvik"}) {
    SCOPED_TRACE(from);
    Quit();
    std::filesystem::remove_all(dataFolder());
    StartFrom(AfterFarm());
    Do(fmt::format("place {}", from));
    Run(0.5f);
    Do("goto Cylinder_MetroSurvivors 200");
    ASSERT_TRUE(RunUntil([] { return Shows("buildings_metro_survivors"); }, 5));
    Run(1);
    EXPECT_EQ(Guided(), "Guard");
  }
}

// The train wants a battery, which lies in the sewer by Orvik; with it the metro runs.
TEST_F(StoryChapters, TheBatteryFromTheSewerWakesTheTrain) {
  StartFrom(AfterCamp());
  GoThrough("Cylinder_Orvik", "buildings_metro_all", true);
  GoTo("TrainDoor", 40);
  ASSERT_TRUE(Shows("dialog_findbattery"));
  Ok("UGH. FINE.");
  GoThrough("Exit_Orvik", "buildings_metro_all", false);

  GoThrough("Cylinder_Sewer", "Interior_Sewer", true);
  Do("fight 20");
  GoTo("Battery/Item", 60);
  ASSERT_TRUE(Shows("dialog_batteryfound"));
  Ok("GOT IT");
  GoThrough("Exit_Sewer", "Interior_Sewer", false);

  GoThrough("Cylinder_Orvik", "buildings_metro_all", true);
  GoTo("TrainDoor", 40);
  ASSERT_TRUE(RunUntil([] { return Prefs::Has("Subway_Unlocked"); }, 10)) << "the start-up runs";
  Answer("Exit_Dialog_MetroUnlocked");
  ExpectSaveHolds(AfterMetro());
}

// The bunker's door sends him to Tolvy station for its key, the key to the church for the vault's, and the vault
// holds the acid gun.
TEST_F(StoryChapters, TwoKeysOpenTheBunkerAndItsVaultHoldsTheAcidGun) {
  StartFrom(AfterMetro());
  GoTo("enterBunkerTolvy", 200);
  ASSERT_TRUE(Shows("dialog_findkey_bunkertolvy"));
  Ok("OF COURSE");
  GoTo("Key_TolvyBunker/Item", 200);
  ASSERT_TRUE(Shows("dialog_key_bunkertolvyfound"));
  Ok("TO THE BUNKER");

  GoThrough("Cylinder_Church", "Interior_Church", true);
  Do("fight 15");
  GoTo("Key_Bunker/Item", 60);
  EXPECT_TRUE(Prefs::Has("Key_bunker_Found"));
  GoThrough("Exit_Church", "Interior_Church", false);

  GoTo("enterBunkerTolvy", 300);
  EXPECT_TRUE(Prefs::Has("Tolvy_Bunker_Unlocked"));
  Run(3);  // the door sinks
  GoThrough("Cylinder_Bunker", "Interior_Bunker", true);
  CloseAchievements();
  for (int round = 0; round < 3; ++round) Do("fight 15");  // its soldiers never left
  GoTo("trigger_openbunkerdoors", 60);
  EXPECT_TRUE(Prefs::Has("BunkerInteriorDoors_Unlocked"));
  Run(3);
  GoTo("AcidGun/Item", 60);
  ASSERT_TRUE(Shows("dialog_acidgunfound"));
  Ok("CAREFULLY...");
  GoThrough("Exit_Bunker", "Interior_Bunker", false);
  ExpectSaveHolds(AfterBunker());
}

// Sal's map, in twenty pieces about the city, and what it shows when it is whole.
TEST_F(StoryChapters, TheTwentyPiecesOfSalsMapPointAtTheHospital) {
  StartFrom(AfterBunker());
  std::vector<std::string> left;
  for (int n = 1; n <= 20; ++n) left.push_back(fmt::format("Pickup_map{}", n));
  while (!left.empty()) {
    // The nearest next, as a player clears one part of town after another.
    const Vec3 at = Player().position();
    const auto next = std::ranges::min_element(left, {}, [&](const std::string& piece) {
      return Distance(Named(fmt::format("{}/Item", piece)).position(), at);
    });
    const std::string piece = *next;
    left.erase(next);
    GoTo(fmt::format("{}/Item", piece), 300);
    if (left.empty()) break;
    ASSERT_TRUE(Shows("mapPiecesPanel")) << piece;
    Do("tap op:Exit_Map_Pieces_Panel");
  }
  EXPECT_EQ(Prefs::GetInt("COUNT_MAP"), 20);
  ASSERT_TRUE(Shows("dialog_maps_collected"));
  Answer("Exit_Dialog_MapsCollected");
  EXPECT_TRUE(Shows("Key_Hospital")) << "on the helipad";
  EXPECT_TRUE(Guides("Key_Hospital/Item")) << Guided();
  ExpectSaveHolds(AfterMap());
}

// The key, the laboratory, the glass that only acid melts, Mildew's bodyguards, Mildew, and his fortune.
TEST_F(StoryChapters, MildewFallsAndLeavesHisFortune) {
  StartFrom(AfterMap(), weapons::kAcidGun);
  Follow("Key_Hospital/Item", 300);
  EXPECT_TRUE(Prefs::Has("Key_Hospital_Found"));
  ASSERT_TRUE(Guides("Cylinder_Hospital")) << Guided();
  GoThrough("Cylinder_Hospital", "Interior_Hospital", true);
  CloseAchievements();
  for (int round = 0; round < 3; ++round) Do("fight 10");

  Follow("enterHospitalScientist", 60);
  ASSERT_TRUE(Shows("dialog_scientistfound"));
  Ok("NOT FOR LONG");
  ASSERT_TRUE(Guides("HospitalGlass")) << Guided();
  GoTo("triggerInfoAboutGlass", 30);
  ASSERT_TRUE(Shows("dialog_glass_info"));
  Ok("THANKS FOR THE TIP");

  // Up to the glass, and a long press of the fire button: the acid eats through it.
  GoTo("HospitalGlass", 20);
  Do("hold op:Shoot_OnPointerDown");
  const bool broken = RunUntil([] { return Prefs::Has("Hospital_Glass_Broken"); }, 8);
  Do("release op:Shoot_OnPointerDown");
  ASSERT_TRUE(broken);
  EXPECT_TRUE(Shows("ZOMBIE_Boss_Lab_1") && Shows("ZOMBIE_Boss_Lab_2") && Shows("ZOMBIE_Boss_Lab_3"));
  ASSERT_TRUE(Guides("ZOMBIE_MAD_SCIENTIST")) << Guided();
  for (int round = 0; round < 12 && !Prefs::Has("Scientist_Killed"); ++round) Do("fight 10");
  ASSERT_TRUE(Shows("dialog_scientistkilled"));
  Ok("FOR SAL");

  // A dash past his bodyguards.
  const int coins = ScoreManager::score;
  Follow("EndBonus/Item", 30);
  EXPECT_EQ(ScoreManager::score, coins + 5000);
  EXPECT_EQ(Guided(), "") << "the story is done";
  EXPECT_FALSE(Named("mapQuestList").activeSelf()) << "and nothing is left on the list";
  ExpectSaveHolds(Then(AfterMap(), R"("Key_Hospital_Found": "keyhof", "Hospital_Door_Unlocked": "hdunl",
    "Hospital_Glass_Broken": "hoglbr", "Scientist_Killed": "sckil", "Achievement Visiting Hours": 1,
    "Achievement Doctor's Orders": 1, "Achievement Very Important Survivor": 1, "CurrentWaypointInSet2": 6,
    "CurrentWaypointSet": "-1", "WaypointControllerActive": 0)"));
}

// Who puts the map together before he has been near the metro or the bunker learns at the glass where the acid is,
// fetches it without a train, and is led back.
TEST_F(StoryChapters, TheMapFirstSendsHimFromTheGlassToTheBunkerAndBackWithoutATrain) {
  StartFrom(Then(AfterCamp(), R"("COUNT_MAP": 20, "MapScore": 20, "Scientist_HQ_Revealed": "shqr",
    "Achievement Paper Trail": 1, "CurrentWaypointSet": "2", "WaypointControllerActive": 1,
    "DiscoveredSets": "AwEBAQ==|012")"));
  ToTheGlass();
  ASSERT_TRUE(Shows("dialog_glass_info")) << "which names the bunker";
  Ok("THANKS FOR THE TIP");
  GoThrough("Exit_Hospital", "Interior_Hospital", false);
  Reload();  // he goes home to patch himself up

  GoTo("enterBunkerTolvy", 300);
  ASSERT_TRUE(Shows("dialog_findkey_bunkertolvy"));
  Ok("OF COURSE");
  GoTo("Key_TolvyBunker/Item", 300);
  ASSERT_TRUE(Shows("dialog_key_bunkertolvyfound")) << "the station's key is reached on foot";
  Ok("TO THE BUNKER");
  GoThrough("Cylinder_Church", "Interior_Church", true);
  Do("fight 15");
  GoTo("Key_Bunker/Item", 60);
  GoThrough("Exit_Church", "Interior_Church", false);
  GoTo("enterBunkerTolvy", 300);
  Run(3);
  GoThrough("Cylinder_Bunker", "Interior_Bunker", true);
  CloseAchievements();
  for (int round = 0; round < 3; ++round) Do("fight 15");
  GoTo("trigger_openbunkerdoors", 60);
  Run(3);
  GoTo("AcidGun/Item", 60);
  ASSERT_TRUE(Shows("dialog_acidgunfound"));
  Ok("CAREFULLY...");
  GoThrough("Exit_Bunker", "Interior_Bunker", false);
  EXPECT_FALSE(Prefs::Has("Subway_Unlocked"));

  Follow("Cylinder_Hospital", 300);
  ASSERT_TRUE(RunUntil([] { return Shows("Interior_Hospital"); }, 5));
  Run(1);
  EXPECT_TRUE(Guides("HospitalGlass")) << Guided();
}

// Dying or quitting at the risky steps never leaves the story stuck.

TEST_F(StoryChapters, DeathOrAQuitMidSiegeLeavesTheSiegeToFinish) {
  StartFrom(AfterJourney());
  WalkUpTo("Farmer", "Farm_Gate", 200);
  ASSERT_TRUE(Shows("dialog_save_the_farmer"));
  Answer("Exit_Dialog_SaveTheFarmer");
  Do("fight 3");
  ASSERT_GT(Named("FarmZombies").childCount(), 0);
  DieAndWakeAtTheSafeHouse();
  Reload();

  Object& siege = Named("FarmZombies");
  ASSERT_GT(siege.childCount(), 0) << "the farm is still under siege";
  GoTo("Farm_Gate", 300);
  for (int round = 0; round < 12 && siege.childCount() > 0; ++round) {
    Do("fight 10");
    Run(5);
  }
  ASSERT_EQ(siege.childCount(), 0);
  WalkUpTo("Farmer", "Farm_Gate");
  ASSERT_TRUE(Shows("dialog_farmer_saved"));
  Answer("Exit_Dialog_FarmerSaved");
  EXPECT_TRUE(Guides("Waypoint_Camp_Road")) << Guided();
}

TEST_F(StoryChapters, DeathOrAQuitInsideTheBunkerLeavesTheWayToTheAcidGunOpen) {
  StartFrom(AfterMetro(), weapons::kAssaultRifle,
            R"("Key_TolvyBunker_Found": "keytbf", "Tolvy_Bunker_Unlocked": "tbunl", "Key_bunker_Found": "keybfo")");
  GoThrough("Cylinder_Bunker", "Interior_Bunker", true);
  CloseAchievements();
  DieAndWakeAtTheSafeHouse();
  EXPECT_FALSE(Shows("Interior_Bunker")) << "he wakes in the street";

  GoThrough("Cylinder_Bunker", "Interior_Bunker", true);
  for (int round = 0; round < 3; ++round) Do("fight 15");
  GoTo("trigger_openbunkerdoors", 60);
  ASSERT_TRUE(Prefs::Has("BunkerInteriorDoors_Unlocked"));
  Reload();
  EXPECT_FALSE(Shows("Interior_Bunker"));

  GoThrough("Cylinder_Bunker", "Interior_Bunker", true);
  for (int round = 0; round < 3; ++round) Do("fight 15");
  GoTo("AcidGun/Item", 60);
  EXPECT_TRUE(Shows("dialog_acidgunfound")) << "the vault stays open";
}

TEST_F(StoryChapters, DeathOrAQuitAtTheGlassStillLeadsToMildew) {
  StartFrom(AfterMap(), weapons::kAcidGun);
  ToTheGlass();
  Ok("THANKS FOR THE TIP");
  GoTo("HospitalGlass", 20);
  Do("hold op:Shoot_OnPointerDown");
  ASSERT_TRUE(RunUntil([] { return Prefs::Has("Hospital_Glass_Broken"); }, 8));
  Do("release op:Shoot_OnPointerDown");
  ASSERT_FALSE(Prefs::Has("Scientist_Killed"));

  // Death lets the quest rest; the map's list offers it again, and a reload keeps it.
  DieAndWakeAtTheSafeHouse();
  EXPECT_EQ(Guided(), "");
  Reload();
  ChooseOnTheMap("STOP DR. MILDEW");
  Follow("Cylinder_Hospital", 300);
  ASSERT_TRUE(RunUntil([] { return Shows("Interior_Hospital"); }, 5));
  Run(1);
  ASSERT_TRUE(Guides("ZOMBIE_MAD_SCIENTIST")) << Guided();
  for (int round = 0; round < 3; ++round) Do("fight 10");  // the wards have filled up again
  driver().Execute("goto ZOMBIE_MAD_SCIENTIST 60");        // till he comes for him
  for (int round = 0; round < 12 && !Prefs::Has("Scientist_Killed"); ++round) Do("fight 10");
  ASSERT_TRUE(Shows("dialog_scientistkilled"));
  Ok("FOR SAL");

  // And who quits before taking the fortune is led back in to it.
  ASSERT_TRUE(Guides("EndBonus/Item")) << Guided();
  Reload();
  Follow("Cylinder_Hospital", 300);
  ASSERT_TRUE(RunUntil([] { return Shows("Interior_Hospital"); }, 5));
  Run(1);
  const int coins = ScoreManager::score;
  Follow("EndBonus/Item", 60);
  EXPECT_EQ(ScoreManager::score, coins + 5000);
  EXPECT_EQ(Guided(), "") << "the story is done";
}

}  // namespace
}  // namespace rb
