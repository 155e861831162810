// The whole game, from a first start on an empty save to the end of the story, by the on-screen controls alone: no
// shortcut, no key laid in the save, and the city's zombies left where they roam.
#include "core/player/player_health.h"
#include "core/prefs/pref_arrays.h"
#include "core/score/score_manager.h"
#include "core/weapons/player_shooting.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "support/story_test.h"

namespace rb {
namespace {

constexpr std::array<std::string_view, 4> kStations{"Orvik", "Tolvy", "Centrum", "Espanya"};

class WholeStory : public StoryTest {
 protected:
  // How often he fell on the way, for whoever weighs how hard the streets are on a newcomer.
  void TearDown() override { RecordProperty("falls", falls); }
  void Press(std::string_view key, float seconds = 0.2f) {
    Do(fmt::format("key '{}' down", key));
    Run(seconds);
    Do(fmt::format("key '{}' up", key));
    Run(0.3f);
  }
  // Fights his way to something inside a building, going in again after each fall, until it is done.
  void FightThrough(std::string_view door, std::string_view root, std::string_view goal,
                    const std::function<bool()>& done, float settle = 0.5f) {
    const std::string quest = FollowedQuest();
    std::string last;  // what held him up the last time
    for (int attempt = 0; attempt < 10 && !done(); ++attempt) {
      if (Fallen()) WakeAndTakeUp(quest);
      if (!Shows(root)) GoThrough(door, root, true);
      CloseAchievements();
      driver().Execute("fight 8");
      if (!Fallen()) {
        const Json answer = driver().Execute(fmt::format("goto {} 60", goal));
        if (!answer["ok"].AsBool()) last = answer["error"].AsString();
      }
      // What he came for may take a moment to happen.
      (void)RunUntil([&] { return Fallen() || done(); }, settle);
      PassedAnInterruption();
    }
    ASSERT_TRUE(done()) << goal << ": " << last;
  }
  // The crates of acid that lie about a building, those that are left, while he has room for more: a full tank
  // leaves a crate where it lies.
  void TakeAcid(std::string_view place) {
    const auto full = [] {
      return PlayerShooting::Instance->ammo(weapons::kAcidGun) >= weapons::Of(weapons::kAcidGun).ammoMax;
    };
    for (int n = 1; n <= 3; ++n) {
      const std::string crate = fmt::format("Acid_{}_{}", place, n);
      if (!FindByName(crate) || full()) continue;
      FightThrough(fmt::format("Cylinder_{}", place), fmt::format("Interior_{}", place), crate,
                   [&] { return !FindByName(crate) || full(); });
    }
  }
  // Turns the weapon button until the acid gun is in his hand.
  void ArmAcidGun() {
    for (int tap = 0; tap < 12 && !PlayerShooting::isAcidgun; ++tap) {
      Do("tap op:Arrow_Right_Fast");
      Run(0.3f);
    }
    ASSERT_TRUE(PlayerShooting::isAcidgun);
  }
  // Fights until none of the group is left, coming back from `from` after each fall.
  void Clear(const Object& group, std::string_view from, int rounds = 30) {
    for (int round = 0; round < rounds && group.childCount() > 0; ++round) {
      if (Fallen()) {
        WakeAtTheSafeHouse();
        GoTo(from, 300);
      }
      driver().Execute("fight 10");
      Run(5);  // the fallen are cleared away
    }
    ASSERT_EQ(group.childCount(), 0) << group.name();
  }
};

TEST_F(WholeStory, AFirstStartIsPlayedThroughToTheEndBonus) {
  // The splash, then consent, then the menu into the city.
  Start("Garage");
  Run(6);
  Do("tap op:Accept_GDPR");
  Run(0.3f);
  Do("tap op:play");
  Run(0.3f);
  Do("tap op:City_Level");
  ASSERT_TRUE(RunUntil(
      [&] {
        PassedAnInterruption();
        return Scenes::activeName() == "A_MainMap";
      },
      15));
  Run(1);
  ExpectSaveHolds(R"("GDPR_Accept": "gacc", "City_Gameplay": "ci")");

  // The flight, the crash and the tutorial lane.
  ASSERT_TRUE(Shows("CameraPeople") && Shows("button_skip_intro"));
  ASSERT_TRUE(RunUntil([] { return Prefs::Has("Plane_Crash_Done"); }, 45));
  Run(1);
  ASSERT_TRUE(Shows("Player") && Shows("UI_swipe_move"));
  Press("W", 1);
  GoTo("TutorialPipe", 30);
  EXPECT_TRUE(Prefs::Has("Pipe_Found"));
  EXPECT_FALSE(Shows("TutorialBlocker1"));
  GoTo("TriggerZombie", 30);
  ASSERT_TRUE(Shows("ZOMBIE_Pilot_stab_TUTORIAL"));
  Do("fight 30");
  ASSERT_TRUE(RunUntil([] { return Shows("dialog_firstcoin"); }, 3));
  Run(5);
  Press("Return");
  GoTo("TriggerSurvivor", 30);
  GoTo("MaleSurvivor", 30);
  ASSERT_TRUE(Shows("dialog_survivor_explanation"));
  Press("Return");
  CloseAchievements();
  driver().Execute("tap op:Exit_Map_Pieces_Panel");
  GoTo("TutorialCarDoor", 30);
  ASSERT_TRUE(Shows("UI_entercar")) << Covering();
  Press("E");
  Run(1);
  ExpectSaveHolds(R"("Plane_Crash_Done": "pcdone", "Pipe_Found": "pifo", "Tutorial_Passed": "tutpass")");
  EXPECT_TRUE(Prefs::Has("Tutorial_Move_Img") && Prefs::Has("Tutorial_Rotate_Img"));

  // In Sal's buggy to the safe house, by the arrow.
  for (const char* waypoint :
       {"Waypoint_Journey_1", "Waypoint_Journey_2", "Waypoint_Journey_3", "Waypoint_Journey_4"}) {
    Follow(waypoint, 200);
  }
  ASSERT_TRUE(Guides("Waypoint_SafeHouse")) << Guided();
  ASSERT_TRUE(DriveIntoTheSafeHouse());
  Ok("TIME TO ROAM");
  ExpectSaveHolds(R"("CurrentWaypointInSet0": 5, "CurrentWaypointSet": "-1", "WaypointControllerActive": 0)");
  Do("tap op:Exit_Car");
  Run(1);

  // The farm.
  GoTo("Farm_Gate", 200);
  GoTo("Farmer", 60);
  ASSERT_TRUE(Shows("dialog_save_the_farmer")) << Covering();
  Answer("Exit_Dialog_SaveTheFarmer");
  Clear(Named("FarmZombies"), "Farm_Gate");
  WalkUpTo("Farmer", "Farm_Gate");
  ASSERT_TRUE(Shows("dialog_farmer_saved")) << Covering();
  Answer("Exit_Dialog_FarmerSaved");
  ExpectSaveHolds(R"("FarmerSavedDialogShown": 1, "CurrentWaypointSet": "1", "WaypointControllerActive": 1)");

  // The camp.
  Follow("Waypoint_Camp_Road", 300);
  Follow("Cylinder_MetroSurvivors");
  ASSERT_TRUE(RunUntil([] { return Shows("buildings_metro_survivors"); }, 5));
  Run(1);
  Follow("Guard");
  ASSERT_TRUE(Shows("dialog_guards_farmer_saved")) << Covering();
  Answer("Exit_Dialog_Guards_Farmer_Saved");
  Follow("SurvivorsBoss");
  ASSERT_TRUE(Shows("dialog_survivors_found")) << Covering();
  Answer("Exit_Dialog_SurvivorsFound");
  Run(8);
  GoTo("Camp_Applause", 30);
  ASSERT_TRUE(Shows("dialog_survivors_saved")) << Covering();
  Answer("Exit_Dialog_SurvivorsSaved");
  Follow("Exit_MetroSurvivors");
  ASSERT_TRUE(RunUntil([] { return !Shows("buildings_metro_survivors"); }, 5));
  Run(0.5f);
  Follow("Farmer", 300);
  ASSERT_TRUE(Shows("dialog_farmer_survivors_found")) << Covering();
  Answer("Exit_Dialog_FarmerSurvivorsFound");
  ExpectSaveHolds(R"("GuardsFarmerSavedDialogShown": 1, "SurvivorsFoundFarmerDialogShown": 1,
    "CurrentWaypointInSet1": 6, "CurrentWaypointSet": "-1", "WaypointControllerActive": 0)");

  // The metro: the battery, the start-up and the four stations.
  FightThrough("Cylinder_Orvik", "buildings_metro_all", "TrainDoor", [] { return Shows("dialog_findbattery"); });
  Ok("UGH. FINE.");
  GoThrough("Exit_Orvik", "buildings_metro_all", false);
  FightThrough("Cylinder_Sewer", "Interior_Sewer", "Battery/Item", [] { return Shows("dialog_batteryfound"); });
  Ok("GOT IT");
  GoThrough("Exit_Sewer", "Interior_Sewer", false);
  // The start-up runs.
  FightThrough(
      "Cylinder_Orvik", "buildings_metro_all", "TrainDoor", [] { return Prefs::Has("Subway_Unlocked"); }, 10);
  Answer("Exit_Dialog_MetroUnlocked");
  for (size_t i = 1; i < kStations.size(); ++i) DriveTrainTo(kStations[i]);
  Answer("Exit_Dialog_GoOutside");
  LeaveTrainAt(kStations.back());
  EXPECT_EQ(PrefArrays::GetStringArray("VisitedMetroStations").size(), kStations.size());
  ExpectSaveHolds(R"("Batter_Found": "batfo", "Subway_Unlocked": "subunl", "Achievement Batteries Not Included": 1,
    "Achievement Mind the Gap": 1)");

  // The bunker and the acid gun.
  GoTo("enterBunkerTolvy", 300);
  ASSERT_TRUE(Shows("dialog_findkey_bunkertolvy")) << Covering();
  Ok("OF COURSE");
  GoTo("Key_TolvyBunker/Item", 300);
  ASSERT_TRUE(Shows("dialog_key_bunkertolvyfound")) << Covering();
  Ok("TO THE BUNKER");
  FightThrough("Cylinder_Church", "Interior_Church", "Key_Bunker/Item", [] { return Prefs::Has("Key_bunker_Found"); });
  GoThrough("Exit_Church", "Interior_Church", false);
  GoTo("enterBunkerTolvy", 300);
  Run(3);
  FightThrough("Cylinder_Bunker", "Interior_Bunker", "trigger_openbunkerdoors",
               [] { return Prefs::Has("BunkerInteriorDoors_Unlocked"); });
  Run(3);
  FightThrough("Cylinder_Bunker", "Interior_Bunker", "AcidGun/Item", [] { return Shows("dialog_acidgunfound"); });
  Ok("CAREFULLY...");
  TakeAcid("Bunker");
  ArmAcidGun();
  GoThrough("Exit_Bunker", "Interior_Bunker", false);
  ExpectSaveHolds(R"("Key_TolvyBunker_Found": "keytbf", "Tolvy_Bunker_Unlocked": "tbunl", "Key_bunker_Found": "keybfo",
    "BunkerInteriorDoors_Unlocked": "buidou", "AcidGun": "acdg")");

  // The twenty pieces of Sal's map, the nearest first; the tutorial's lay in the lane.
  std::vector<std::string> left;
  for (int n = 1; n <= 20; ++n) {
    const std::string piece = fmt::format("Pickup_map{}/Item", n);
    if (FindByName(piece)) left.push_back(piece);
  }
  while (!left.empty()) {
    const Vec3 at = Player().position();
    const auto next = std::ranges::min_element(
        left, {}, [&](const std::string& piece) { return Distance(Named(piece).position(), at); });
    const std::string piece = *next;
    left.erase(next);
    if (!FindByName(piece)) continue;  // he came by it on his way to another
    GoTo(piece, 300);
    if (Prefs::GetInt("COUNT_MAP") == ScoreManager::kMapPieces) break;
    if (Fallen()) {  // struck down as he came to it, or as he picked it up
      PassedAnInterruption();
      WakeAtTheSafeHouse();
      if (FindByName(piece)) left.push_back(piece);
      continue;
    }
    if (Shows("dialog_randomOffer")) {  // it came up over the piece, or a step short of it
      Do("tap op:Exit_Dialog_RandomOffer");
      if (FindByName(piece)) GoTo(piece, 30);
    }
    ASSERT_TRUE(Shows("mapPiecesPanel")) << piece << " " << Covering();
    Do("tap op:Exit_Map_Pieces_Panel");
  }
  ASSERT_TRUE(Shows("dialog_maps_collected")) << Covering();
  Answer("Exit_Dialog_MapsCollected");
  ExpectSaveHolds(R"("COUNT_MAP": 20, "Scientist_HQ_Revealed": "shqr", "CurrentWaypointSet": "2")");

  // The hospital, the glass, the bosses and the scientist.
  Follow("Key_Hospital/Item", 300);
  FightThrough("Cylinder_Hospital", "Interior_Hospital", "enterHospitalScientist",
               [] { return Shows("dialog_scientistfound"); });
  ASSERT_TRUE(Shows("dialog_scientistfound")) << Covering();
  Ok("NOT FOR LONG");
  GoTo("triggerInfoAboutGlass", 30);
  ASSERT_TRUE(Shows("dialog_glass_info")) << Covering();
  Ok("THANKS FOR THE TIP");
  TakeAcid("Hospital");
  ArmAcidGun();
  GoTo("HospitalGlass", 20);
  Do("hold op:Shoot_OnPointerDown");
  const bool broken = RunUntil([] { return Prefs::Has("Hospital_Glass_Broken"); }, 8);
  Do("release op:Shoot_OnPointerDown");
  ASSERT_TRUE(broken);
  FightThrough("Cylinder_Hospital", "Interior_Hospital", "ZOMBIE_MAD_SCIENTIST",
               [] { return Prefs::Has("Scientist_Killed"); });
  ASSERT_TRUE(Shows("dialog_scientistkilled")) << Covering();
  Ok("FOR SAL");

  const int coins = ScoreManager::score;
  ASSERT_TRUE(Guides("EndBonus/Item")) << Guided();
  FightThrough("Cylinder_Hospital", "Interior_Hospital", "EndBonus/Item", [] { return Prefs::Has("EndBonusTaken"); });
  // Coins that the fight on the way drops count too; the chapter test holds the bonus itself to 5000.
  EXPECT_GE(ScoreManager::score, coins + 5000);
  EXPECT_EQ(Guided(), "") << "the story is done";
  ExpectSaveHolds(R"("Key_Hospital_Found": "keyhof", "Hospital_Door_Unlocked": "hdunl",
    "Hospital_Glass_Broken": "hoglbr", "Scientist_Killed": "sckil", "CurrentWaypointInSet2": 6,
    "Achievement Very Important Survivor": 1)");
}

}  // namespace
}  // namespace rb
