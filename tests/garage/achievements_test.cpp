/*
 * Follows achievements from being finished or discovered, through the badge and the list, to the
 * claimed reward, and across later visits on the same save. Tests finish one through its
 * controller, then act on the panel by widget name and read the outcome from preferences, coins,
 * sounds or the layout. Visit builds the scene anew but keeps the save, so controllers are looked
 * up again each time and an achievement claimed earlier stays claimed.
 */
#include "garage/achievements/achievement_controller.h"
#include "platform/storage/settings.h"
#include "platform/ui/stage.h"
#include "support/shop_test.h"

namespace rb {
namespace {

class Achievements : public ShopTest {
 protected:
  // The controller is dereferenced unchecked, so the id must belong to an object in the scene that
  // is now loaded.
  static AchievementController& Of(std::string_view id) {
    return *Named(fmt::format("{}AchievementController", id)).Get<AchievementController>();
  }
  // The tests below see 0 for listed but unfinished, 1 for finished and waiting to be claimed, and
  // 2 for claimed. The -1 is this helper's own answer when nothing is stored.
  static int State(std::string_view title) { return Prefs::GetInt(fmt::format("Achievement {}", title), -1); }
  static std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const Object* row : Named("AchievementList/Content").children())
      titles.push_back(row->Find("Title")->Get<Text>()->text());
    return titles;
  }
  // The list opens at the row that was finished last, wherever that is.
  void CompleteAndPressClaim(std::string_view id) {
    Of(id).Complete(true, false);
    Do("call HubHud.Enable_Achievements_UI");
    Run(1.2f);
    EXPECT_TRUE(Shows("achievements_button/Badge"));
    Open("OpenAchievementsPanel");
    EXPECT_FALSE(Shows("achievements_button/Badge"));
    Do("tap name:ClaimButton");
    Run(0.4f);
  }
};

TEST_F(Achievements, ARewardIsPaidOnceAndDoubledOnlyByAVideo) {
  struct Case {
    const char *id, *title, *press;
    int coins;
  };
  Visit();
  for (const Case& c : {Case{"kill5Zombies", "First Blood", "name:doubleRewardWatchVideoButton", 200},
                        Case{"findAllMaps", "Paper Trail", "name:doubleRewardNoThanksButton", 1000},
                        Case{"saveTheFarmer", "Pest Control", "name:doubleRewardCloseButton", 400},
                        Case{"torch", "Let There Be Light", nullptr, 150}}) {
    SCOPED_TRACE(c.id);
    SetCoins(0);
    // Set before the claim, since it decides whether a video is on offer. The case without a
    // button has none, and its reward is paid with nothing more to press.
    Settings::Override("ads.videoAvailable", c.press != nullptr);
    CompleteAndPressClaim(c.id);
    if (c.press) Watch(c.press);
    EXPECT_EQ(Prefs::GetInt("ZombieScore"), c.coins);
    // Finishing it again must not take the state from 2 back to 1, which would let the reward be
    // claimed a second time.
    Of(c.id).Complete(true, false);
    EXPECT_EQ(State(c.title), 2);
    Open("CloseAchievementsPanel");
  }
}

TEST_F(Achievements, TheCoinsClaimedRiseOverTheList) {
  Visit();
  Settings::Override("ads.videoAvailable", false);
  CompleteAndPressClaim("torch");
  const Object& gain = Named("money_update_label_main");
  const Object& panel = Named("achievementsPanel");
  std::vector<const Object*> drawn;
  GetSystem<Stage>().ForEachShown([&](Object& object, const Placement&) { drawn.push_back(&object); });
  // Gives the position in drawing order, or the size of the list when the object was not drawn.
  // The assertion below rules that out for the label, and a later position means drawn on top.
  const auto at = [&](const Object& object) { return std::ranges::find(drawn, &object) - drawn.begin(); };
  ASSERT_LT(at(gain), std::ssize(drawn));
  EXPECT_GT(at(gain), at(panel));
}

TEST_F(Achievements, TwoFinishedTogetherChimeOnce) {
  Visit();
  // Reading the events uses them up, so this drops the sounds of the visit itself and the counts
  // below start from nothing.
  Events("sounds");
  Of("kill5Zombies").Complete(true, false);
  Of("saveTheFarmer").Complete(true, false);
  Run(1.2f);
  EXPECT_EQ(std::ranges::count(Events("sounds"), "ui/notification"), 1);
  Of("torch").Complete(true, false);
  Run(1.2f);
  EXPECT_EQ(std::ranges::count(Events("sounds"), "ui/notification"), 1) << "and each one after them its own";
}

// The badge pulses in the picture alone, about its middle, and the car button beside it may swell in the tutorial.
TEST_F(Achievements, ThePulsingBadgeStaysClearOfTheCarButtonBesideIt) {
  // A fresh one at each start, since the save keeps the last.
  const std::pair<glm::ivec2, const char*> cases[] = {
      {{1280, 720}, "kill5Zombies"}, {{1024, 768}, "torch"}, {{2520, 1080}, "saveTheFarmer"}};
  for (const auto& [screen, id] : cases) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    // The size has to be set before Visit, which starts the scene with it.
    options.run.screenSize = screen;
    Visit();
    Of(id).Complete(true, false);
    Do("call HubHud.Enable_Achievements_UI");
    Run(1.2f);
    ASSERT_TRUE(Shows("achievements_button/Badge"));
    const float pulse = Do("find name:Badge")["objects"][0]["components"]["Motion"]["pulse"].AsFloat();
    Do("call mapManager:HubHud.Animator_Carselect_Enable");
    for (int frame = 0; frame < 42; ++frame) {  // a whole swell of the car button and back
      Run(Driver::kFrame);
      std::map<std::string, Json> rects;
      const Json ui = Do("ui");
      for (const Json& widget : ui["widgets"].items()) rects[widget["name"].AsString()] = widget["rect"];
      const Json &badge = rects["Badge"], &car = rects["button_carselect"];
      // The reported rectangle leaves the pulse out, so half of the growth is taken off the left
      // edge here. With a left edge of 100, a width of 40 and a pulse of 0.2, the badge reaches
      // 96.
      const float badgeLeft = badge[0].AsFloat() - badge[2].AsFloat() * pulse / 2;
      ASSERT_GT(badgeLeft, car[0].AsFloat() + car[2].AsFloat()) << "frame " << frame;
    }
  }
}

TEST_F(Achievements, TheFinishedTickCoversNoPictureOrWordsAtAnyShapeOfScreen) {
  for (const glm::ivec2 screen : {glm::ivec2{960, 720}, glm::ivec2{1680, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    options.run.screenSize = screen;
    Visit();
    Of("kill5Zombies").Complete(false, false);
    Do("call HubHud.Enable_Achievements_UI");
    Open("OpenAchievementsPanel");
    Run(1);
    std::vector<Json> tick, covered;
    const Json ui = Do("ui");
    for (const Json& widget : ui["widgets"].items()) {
      const std::string name = widget["name"].AsString();
      if (name == "Finished") tick.push_back(widget["rect"]);
      if (name == "Image" || name == "Title" || name == "Description" || name == "ClaimButton")
        covered.push_back(widget["rect"]);
    }
    ASSERT_EQ(tick.size(), 1u);
    // Rectangles are x, y, width and height, so axis 0 compares columns and axis 1 rows. Edges
    // that just touch count as apart.
    const auto apart = [](const Json& p, const Json& q, size_t axis) {
      return p[axis].AsFloat() + p[axis + 2].AsFloat() <= q[axis].AsFloat();
    };
    for (const Json& other : covered) {
      EXPECT_TRUE(apart(tick[0], other, 0) || apart(other, tick[0], 0) || apart(tick[0], other, 1) ||
                  apart(other, tick[0], 1))
          << other.Dump();
    }
  }
}

TEST_F(Achievements, HiddenOnesJoinTheEndOfTheListAndKeepTheirPlaceAndReward) {
  Visit(R"("RCONF_DAILY_REWARD_ON": "on")");
  EXPECT_EQ(Titles().size(), 16u);
  Of("upgradeWatergunToAcidgun").Discover();
  // Discovering it a second time must not add another row: 16 rows become 18 with this one and the
  // farmer's.
  Of("upgradeWatergunToAcidgun").Discover();
  Of("saveTheFarmer").Complete(true, false);
  const std::vector<std::string> titles = Titles();
  ASSERT_EQ(titles.size(), 18u);
  EXPECT_EQ(titles[16], "Something Stronger");

  Visit();
  EXPECT_EQ(Titles(), titles);
  // Row 17 is the farmer's, finished but not claimed before the new visit, so its button still has
  // to be there.
  EXPECT_TRUE(Named("AchievementList/Content").child(17)->Find("ClaimButton")->activeSelf());
  EXPECT_EQ(State("Something Stronger"), 0);
}

TEST_F(Achievements, WhatAnOlderSaveHasEarnedIsNotPaidButWhatWasEarnedInTheMenuIs) {
  Visit(R"("COUNT_DEATHS_CAR": 60, "COUNT_DEATHS_GUN": 99, "COUNT_DEATHS_METRO": 15, "RCONF_DAILY_REWARD_ON": "on",
           "Achievement First Blood": 7)");
  // Counts that were already high enough when the save was loaded go straight to 2, with no badge
  // and no coins.
  EXPECT_EQ(State("Road Hog"), 2);
  EXPECT_EQ(State("Rush Hour"), 2);
  EXPECT_EQ(State("Trigger Happy"), 0);
  // A stored state of 7 is none of the known ones, and the achievement is left out of the list.
  EXPECT_EQ(std::ranges::count(Titles(), "First Blood"), 0);
  EXPECT_FALSE(Shows("achievements_button/Badge"));
  EXPECT_EQ(ScoreManager::score, 0);

  // Progress made in the menu gives 1 instead, so these rewards can still be claimed.
  Visit(R"("DailyRewardDay": 10)");
  EXPECT_EQ(State("Very Important Survivor"), 1);
  EXPECT_EQ(State("Seven Days Later"), 1);
}

TEST_F(Achievements, AMatchHasNone) {
  Start("A_MainMap", R"({"Multiplayer_Gameplay": "m"})");
  Run(0.2f);
  Of("kill5Zombies").Complete(true, false);
  EXPECT_EQ(State("First Blood"), -1);
}

}  // namespace
}  // namespace rb
