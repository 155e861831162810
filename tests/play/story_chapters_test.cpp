// The story after the farm, a chapter a test, each from the save that the one before leaves and by the on-screen
// controls alone. The arrow is followed wherever it leads.
#include "core/prefs/pref_arrays.h"
#include "core/score/score_manager.h"
#include "platform/storage/prefs.h"
#include "support/story_test.h"

namespace rb {
namespace {

class StoryChapters : public StoryTest {
 protected:
  // Walks to where the arrow points, and checks that it pointed there.
  void Follow(std::string_view waypoint, float seconds = 120) {
    ASSERT_EQ(Guided(), waypoint);
    GoTo(waypoint, seconds);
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

}  // namespace
}  // namespace rb
