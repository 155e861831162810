#include "core/prefs/pref_arrays.h"
#include "platform/storage/prefs.h"
#include "support/story_test.h"
#include "world/guidance/waypoint_set.h"

namespace rb {
namespace {

class FarmChapter : public StoryTest {
 protected:
  // Walks off and back, as a player does to speak to someone again.
  void WalkUpTo(std::string_view who) {
    Do("goto Farm_Gate 60");
    Do(fmt::format("goto {} 60", who));
    Run(0.5f);
  }
  // Fights from the gate, away from Hob, until every zombie at the farm is down.
  void BreakTheSiege() {
    Object& siege = Named("FarmZombies");
    for (int round = 0; round < 12 && siege.childCount() > 0; ++round) {
      Do("goto Farm_Gate 60");
      Do("fight 10");
      Run(5);  // the fallen are cleared away
    }
    ASSERT_EQ(siege.childCount(), 0) << "every farm zombie is dead";
  }
};

// From the safe house, with a rifle bought on the way: the siege, the rescue and the first food, by the on-screen
// controls alone.
TEST_F(FarmChapter, ThePlayerSavesHobAndCollectsHisFirstFood) {
  StartFrom(AfterJourney());
  Do("goto Farm_Gate 200");
  Do("goto Farmer 60");
  Run(0.5f);
  ASSERT_TRUE(Shows("dialog_save_the_farmer")) << "Hob calls for help";
  Do("tap op:Exit_Dialog_SaveTheFarmer");
  Run(0.5f);
  Do("tap op:CloseAchievementsPanel");

  BreakTheSiege();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Shows("FarmerMarker")) << "he has something to say";

  WalkUpTo("Farmer");
  ASSERT_TRUE(Shows("dialog_farmer_saved"));
  Do("tap op:Exit_Dialog_FarmerSaved");
  Run(0.5f);
  if (Shows("achievementsPanel")) Do("tap op:CloseAchievementsPanel");
  EXPECT_TRUE(PrefArrays::GetBool("FarmerSavedDialogShown"));
  EXPECT_EQ(Guided(), "Waypoint_Camp_Road") << "Hob sends him on to the camp";
  EXPECT_TRUE(Shows("FoodCount"));

  WalkUpTo("FoodStand");
  ASSERT_TRUE(Shows("dialog_farmer_food_not_ready")) << "the crops have only just gone in";
  Do("tap op:Exit_Dialog_FarmerFoodNotReady");

  Do("clock 3600");
  Run(2);
  EXPECT_TRUE(Shows("FoodReadyMarker"));
  WalkUpTo("FoodStand");
  EXPECT_EQ(Prefs::GetInt("FoodCounter"), 1);
  EXPECT_FALSE(Shows("FoodReadyMarker"));
  ExpectSaveHolds(AfterFarm());
}

// Hob thanks him once, and the offer of the errand to the camp comes as that dialog closes: one who leaves the game
// before finds the errand in the map's list all the same.
TEST_F(FarmChapter, TheErrandToTheCampIsListedThoughHeLeftWhileHobThankedHim) {
  StartFrom(AfterJourney(), weapons::kAssaultRifle, R"("Achievement Pest Control": 1)");
  Do("goto Farm_Gate 200");
  Do("goto Farmer 60");
  Run(0.5f);
  ASSERT_TRUE(Shows("dialog_farmer_saved"));
  Reload();
  EXPECT_TRUE(Named("Quest_1").Get<WaypointSet>()->mapItem->activeSelf());
}

// Saving Hob earns an achievement, whose panel opens over the offer to travel on to the camp: the offer waits for it.
TEST_F(FarmChapter, TheOfferToTravelToTheCampWaitsForTheAchievementsPanel) {
  StartFrom(AfterJourney(), weapons::kAssaultRifle, R"("RCONF_FAST_TRAVEL_ENABLED": "on")");
  Do("goto Farm_Gate 200");
  Do("goto Farmer 60");
  Run(0.5f);
  Answer("Exit_Dialog_SaveTheFarmer");
  BreakTheSiege();
  if (HasFatalFailure()) return;
  WalkUpTo("Farmer");
  ASSERT_TRUE(Shows("dialog_farmer_saved"));
  Do("tap op:Exit_Dialog_FarmerSaved");
  Run(0.5f);
  ASSERT_TRUE(Shows("achievementsPanel"));
  Run(5);  // longer than the bar stays
  Do("tap op:CloseAchievementsPanel");
  Run(0.5f);
  Do("tap op:Dialog_FastTravel");
  EXPECT_TRUE(Shows("dialog_fastTravel"));
}

// The last zombie falls at Hob's side: he speaks then, not only once the player has stepped away and back.
TEST_F(FarmChapter, HobThanksAPlayerWhoBrokeTheSiegeAtHisSide) {
  StartFrom(AfterJourney());
  Do("goto Farm_Gate 200");
  Do("goto Farmer 60");
  Run(0.5f);
  Answer("Exit_Dialog_SaveTheFarmer");
  Do("goto Farmer 30");
  for (Object* zombie : std::vector<Object*>(Named("FarmZombies").children())) Destroy(*zombie);
  Run(0.5f);
  ASSERT_LT(glm::distance(Named("Farmer").position(), PlayerHealth::Instance->position()), 2.0f) << "still at his side";
  EXPECT_TRUE(Shows("dialog_farmer_saved"));
  EXPECT_TRUE(PrefArrays::GetBool("FarmerSavedDialogShown"));
}

}  // namespace
}  // namespace rb
