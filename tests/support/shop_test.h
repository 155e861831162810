#pragma once

#include <gmock/gmock.h>

#include "core/score/score_manager.h"
#include "platform/data/assets.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "services/config/firebase_init_hdz.h"
#include "support/on_foot_test.h"

namespace rb {

// The player in the city, with the means to go shopping.
class ShopTest : public OnFootTest {
 protected:
  void Visit(std::string_view morePrefs = "") {
    StartOnFoot(morePrefs);
    firebase_init_hdz::isFirebaseInit = true;
  }
  static void SetCoins(int coins) {
    ScoreManager::score = coins;
    ScoreManager::Instance->Update_Score();
  }
  static int PriceOf(std::string_view catalogue, int number) {
    return Assets::ReadData(fmt::format("config/{}_catalogue", catalogue))[number - 1]["price"].AsInt();
  }
  static std::string TextOf(std::string_view name) { return Named(name).Get<Text>()->text(); }
  static bool Shows(std::string_view name) { return Named(name).active(); }
  static Color ColorOf(std::string_view name) { return Named(name).Get<Text>()->color; }
  // A price that he can pay, and one that he cannot.
  static constexpr Color kCoinYellow{1, 0.85f, 0.25f, 1}, kTooDear{1, 0.42f, 0.38f, 1};

  void Press(std::string_view operation, int times = 1) {
    for (int i = 0; i < times; ++i) Do(fmt::format("tap op:{}", operation));
  }
  // Presses a button that opens or closes a panel, and lets it ease in.
  void Open(std::string_view operation) {
    Press(operation);
    Run(0.4f);
  }
  void Watch(std::string_view target) {
    Do(fmt::format("tap {}", target));
    Run(7);
  }
  bool Logged(std::string_view event) { return std::ranges::count(Events("analytics"), event) > 0; }

  // A refusal buzzes and says how many coins are missing.
  void ExpectToldShortBy(int missing, std::string_view note = "short_of_coins") {
    EXPECT_TRUE(Shows(note));
    EXPECT_THAT(TextOf(fmt::format("{}/Label", note)),
                testing::HasSubstr(fmt::format(" {}</color> more coin", missing)));
    EXPECT_EQ(std::ranges::count(Events("sounds"), "ui/error"), 1);
  }

  // One coin short buys nothing; the exact price buys it and leaves nothing.
  void ExpectToBuy(std::string_view operation, int price, const std::string& key, std::string_view marker) {
    SetCoins(price - 1);
    Events("sounds");
    Press(operation);
    EXPECT_FALSE(Prefs::Has(key));
    EXPECT_EQ(Prefs::GetInt("ZombieScore"), price - 1);
    ExpectToldShortBy(1);
    SetCoins(price);
    Press(operation);
    EXPECT_EQ(Prefs::GetString(key), marker);
    EXPECT_EQ(Prefs::GetInt("ZombieScore"), 0);
  }
};

}  // namespace rb
