/*
 * Takes the game to its menu and works it from there by taps, waits and reads. StartMenu stores
 * the consent, opens the Garage scene and runs on past the splash; SetRemote writes into the data
 * folder and so belongs before it.
 */
#include "support/menu_test.h"

#include <fstream>

#include "core/score/score_manager.h"
#include "platform/storage/settings.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

constexpr float kSplashSeconds = 5.5f;

}  // namespace

void MenuTest::StartMenu(std::string_view prefs) {
  Start("Garage", Json::Parse(prefs).Set("GDPR_Accept", "gacc").Dump());
  Run(kSplashSeconds);
}

void MenuTest::SetRemote(std::string_view values) {
  // A stream creates the file but not its folder.
  std::filesystem::create_directories(dataFolder());
  std::ofstream(dataFolder() / "remote_config.json") << values;
}

void MenuTest::Press(std::string_view operation) {
  Do(fmt::format("tap op:{}", operation));
  Run(0.3f);
}

void MenuTest::AwaitScene(std::string_view scene) {
  if (Time::halted()) Press("Close");
  ASSERT_TRUE(RunUntil([&] { return Scenes::activeName() == scene; }, 10));
  Run(0.5f);
}

void MenuTest::WatchVideo() { Run(static_cast<float>(Settings::Integer("ads.videoSeconds")) + 0.5f); }

void MenuTest::SetCoins(int coins) {
  ScoreManager::score = coins;
  ScoreManager::Instance->Update_Score();
}

std::string MenuTest::TextOf(std::string_view path) { return FindByName(path)->Get<Text>()->text(); }

// Events hands over all names noted since the last call, so asking about one event also uses up
// the others.
bool MenuTest::Logged(std::string_view event) { return std::ranges::count(Events("analytics"), event) > 0; }

}  // namespace rb
