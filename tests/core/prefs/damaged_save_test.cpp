#include <gmock/gmock.h>

#include <climits>
#include <fstream>
#include <ranges>
#include <set>
#include <span>

#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

struct Mode {
  const char* name;
  const char* scene;
  const char* prefs;
  const char* steps = "";  // commands, a line each, that take the player where more of the save is read
};
// The story as far as the hospital: the farmer saved and food at his stand, the camp found, the train running, the
// bunker open and the map whole.
#define STORY                                                                                                     \
  R"("City_Gameplay": "ci", "selectedCar": 14, "Achievement Pest Control": 1, "FarmerSavedDialogShown": 1, )"     \
  R"("FoodCounter": 3, "Achievement Not Alone": 1, "GuardsFarmerSavedDialogShown": 1, )"                          \
  R"("Batter_Found": "batfo", "Subway_Unlocked": "subunl", "Key_TolvyBunker_Found": "keytbf", )"                  \
  R"("Tolvy_Bunker_Unlocked": "tbunl", "Key_bunker_Found": "keybfo", "BunkerInteriorDoors_Unlocked": "buidou", )" \
  R"("AcidGun": "acdg", "MapScore": 20, "COUNT_MAP": 20, "Scientist_HQ_Revealed": "shqr", )"                      \
  R"("Key_Hospital_Found": "khf")"
constexpr Mode kModes[] = {
    {"menu", "Garage", "{}"},
    {"city", "A_MainMap", R"({"City_Gameplay": "ci", "selectedCar": 14})"},
    {"deathmatch", "A_MainMap", R"({"Multiplayer_Gameplay": "mu", "selectedCar": 14})"},
    {"coop", "A_MainMap",
     R"({"Multiplayer_Gameplay": "mu", "Multiplayer_Gameplay_CoOp": "mucoop", "Multi_Coop_Unlocked": "mcu"})"},
    {"demolition", "Desert", R"({"Demolishion_Gameplay": "dg", "selectedCar": 0})"},
    {"the outfits", "Garage", "{}", "run 6\ntap op:Open_Skins_Panel"},
    {"the camp's counter", "A_MainMap", "{" STORY "}",
     "run 1\nplace Cylinder_MetroSurvivors\nrun 3\nplace LeaderMarker"},
    {"the hospital", "A_MainMap", "{" STORY "}", "run 1\nplace Cylinder_Hospital"},
    {"the bunker", "A_MainMap", "{" STORY "}", "run 1\nplace Cylinder_Bunker"},
};
#undef STORY

// Everything bought and every step of the story behind the player, so that most of what is saved gets read.
Json FullSave() {
  Json prefs = Json::Parse(R"({"GDPR_Accept": "1", "City_Unlocked": "cu", "Plane_Crash_Done": "pcdone",
                               "Tutorial_Passed": "tp", "ZombieScore": 100000})");
  for (int n = 2; n <= 14; ++n) prefs.Set(fmt::format("Car{}_Unlocked", n), fmt::format("vc{}", n));
  for (int n = 2; n <= 10; ++n) prefs.Set(fmt::format("Weapon_{}_Unlocked", n), fmt::format("w{}", n));
  for (int n = 1; n <= 20; ++n) prefs.Set(fmt::format("Skin_{}_Unlocked", n), fmt::format("sk_{}", n));
  for (int n = 1; n <= 7; ++n) prefs.Set(fmt::format("Pet_{}_Unlocked", n), fmt::format("p{}", n));
  prefs.Set("StatsVersion", "2");
  prefs.Set("Stats",
            R"({"gamesStats": [{"kills": 3, "respawns": 1, "status": true, "time": "-8592549220854775808"}]})");
  return prefs;
}

// What the player has bought, which damage to another key must never take away. Coins are left out, since play may
// spend them, and so are the steps of the story, since he may choose to play the tutorial again.
bool Owned(std::string_view key) { return key.ends_with("_Unlocked") && FullSave().Has(key); }

Json Merged(Json base, const Json& more) {
  for (const auto& [key, value] : more.members()) base.Set(key, value);
  return base;
}

std::set<std::string, std::less<>>& KeysRead() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

// What a damaged key holds instead, given what it held (null when the game only reads it).
struct Form {
  const char* name;
  Json (*make)(const Json& held);
};
constexpr Form kForms[] = {
    {"a wrong type",
     [](const Json& held) { return held.isString() ? Json(1)
                                   : held.isNull() ? Json(0.5)
                                                   : Json("1"); }},
    {"a negative", [](const Json& held) { return held.isString()    ? Json("-1")
                                                 : held.isInteger() ? Json(-1)
                                                                    : -1.5; }},
    {"a huge number",
     [](const Json& held) {
       return held.isString() ? Json("99999999999999999999") : held.isInteger() ? Json(INT_MAX) : 3e38;
     }},
    {"junk", [](const Json&) { return Json(std::string("\xff\xfe|==\0{[junk", 12)); }},
};

// Every scene starts on a save in which each key in turn holds something it should not, and plays a while.
class DamagedSave : public GameTest {
 protected:
  static void SetUpTestSuite() {
    Prefs::watcher = [](std::string_view key) {
      if (!KeysRead().contains(key)) KeysRead().emplace(key);
    };
  }
  static void TearDownTestSuite() { Prefs::watcher = nullptr; }

  // Starts the mode and takes its steps. False when a step could not be taken, as may happen on a damaged save.
  bool Enter(const Mode& mode, std::string_view prefs) {
    Start(mode.scene, prefs);
    bool taken = true;
    for (const auto step : std::views::split(std::string_view(mode.steps), '\n')) {
      if (!step.empty()) taken = driver().Execute(std::string_view(step.begin(), step.end()))["ok"].AsBool() && taken;
    }
    return taken;
  }

  // A fresh save each time, so that a fault points at the keys given. Gives what went wrong: errors logged, and what
  // the player owned that was not damaged but is gone.
  std::vector<std::string> Play(const Mode& mode, const Json& prefs, float seconds) {
    Quit();
    std::error_code ignored;
    fs::remove_all(dataFolder(), ignored);
    (void)Enter(mode, prefs.Dump());
    Do(fmt::format("monkey {}", seconds));
    Do("state");
    std::vector<std::string> faults;
    for (const auto& [key, held] : prefs.members()) {
      if (Owned(key) && held == FullSave()[key] && !Prefs::Has(key)) faults.push_back(fmt::format("{} is lost", key));
    }
    Quit();
    for (std::string& error : TakeErrors()) faults.push_back(std::move(error));
    return faults;
  }

  // The keys that the game reads in each mode, or keeps, on a full save, with what they hold.
  Json Keys() {
    Json keys = Json::MakeObject();
    for (const Mode& mode : kModes) {
      KeysRead().clear();
      const Json prefs = Merged(FullSave(), Json::Parse(mode.prefs));
      EXPECT_THAT(Play(mode, prefs, 5), testing::IsEmpty()) << mode.name;
      EXPECT_TRUE(Enter(mode, "{}")) << mode.name;  // the save as the game left it
      for (const auto& [key, value] : Prefs::all()) {
        keys.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
      }
      Quit();
      for (const std::string& key : KeysRead()) {
        if (!keys.Has(key)) keys.Set(key, Json());
      }
    }
    return keys;
  }

  // Narrows a failing batch down to the fewest keys that fail together. True when it failed.
  bool Blame(const Mode& mode, const Form& form, const Json& base, const Json& keys,
             const std::vector<std::string>& batch) {
    Json prefs = base;
    for (const std::string& key : batch) prefs.Set(key, form.make(keys[key]));
    const auto faults = Play(mode, prefs, 2);
    if (faults.empty()) return false;
    if (batch.size() > 1) {
      const auto middle = batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2);
      const bool first = Blame(mode, form, base, keys, {batch.begin(), middle});
      if (Blame(mode, form, base, keys, {middle, batch.end()}) || first) return true;
    }
    ADD_FAILURE() << mode.name << " with " << fmt::format("{}", fmt::join(batch, ", ")) << " holding " << form.name
                  << ": " << faults[0];
    return true;
  }
};

TEST_F(DamagedSave, EveryModeStartsAndPlaysWhateverAKeyHolds) {
  const Json keys = Keys();
  ASSERT_GT(keys.size(), 100);
  // What is owned is damaged apart from the rest, so that the rest is seen to leave it be.
  std::vector<std::string> owned, others;
  for (const auto& [key, held] : keys.members()) (Owned(key) ? owned : others).push_back(key);
  for (const Form& form : kForms) {
    for (const Mode& mode : kModes) {
      SCOPED_TRACE(fmt::format("{} with every key holding {}", mode.name, form.name));
      for (const auto* batch : {&others, &owned})
        Blame(mode, form, Merged(FullSave(), Json::Parse(mode.prefs)), keys, *batch);
    }
  }
}

TEST_F(DamagedSave, ACutOffFileGivesBackTheLastGoodStartOrAFreshGame) {
  Start("Garage", Merged(FullSave(), Json::Parse(kModes[1].prefs)).Dump());
  Run(1);
  Quit();
  Start("Garage");  // the copy of a good start is made
  Quit();
  std::string whole;
  {
    std::ifstream file(dataFolder() / "prefs.db", std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(file), {});
  }
  ASSERT_GT(whole.size(), 8192);
  const fs::path copy = dataFolder() / "prefs.backup.db";
  std::string kept;
  {
    std::ifstream file(copy, std::ios::binary);
    kept.assign(std::istreambuf_iterator<char>(file), {});
  }
  for (const size_t length : {size_t{1}, size_t{100}, size_t{4096}, whole.size() / 2, whole.size() - 1}) {
    for (const bool withCopy : {true, false}) {
      // The start is the same in every mode, so one cut is enough to try them all.
      for (const Mode& mode : length == whole.size() / 2 && !withCopy ? std::span(kModes) : std::span(kModes, 1)) {
        SCOPED_TRACE(fmt::format("{} on {} of {} bytes, {}", mode.name, length, whole.size(),
                                 withCopy ? "with a copy" : "with none"));
        Quit();
        for (const auto& entry : fs::directory_iterator(dataFolder())) fs::remove(entry.path());
        std::ofstream(dataFolder() / "prefs.db", std::ios::binary).write(whole.data(), length);
        if (withCopy) std::ofstream(copy, std::ios::binary) << kept;
        (void)Enter(mode, mode.prefs);
        EXPECT_EQ(Prefs::GetInt("ZombieScore"), withCopy ? 100000 : 0);
        Do("monkey 1");
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        if (mode.scene != kModes[0].scene) continue;
        bool setAside = false;
        for (const auto& entry : fs::directory_iterator(dataFolder()))
          setAside = setAside || entry.path().filename().string().starts_with("prefs.damaged-");
        EXPECT_TRUE(setAside);
      }
    }
  }
}

}  // namespace
}  // namespace rb
