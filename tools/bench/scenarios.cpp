#include "bench/scenarios.h"

#include <fmt/format.h>

namespace rb {
namespace {

// Runners after a player who keeps moving, so that they keep asking for new paths.
Scenario Horde(int size) {
  const std::string count = std::to_string(size);
  return {
      "horde_" + count,
      fmt::format("{} runners after the player in an arena", size),
      "A_MainMap",
      R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass", "Pipe_Found": "pifo"})",
      {"run 0.5", "place Arena_2", "health 1e9", "spawn enemies/runner " + count + " 22", "run 1.5"},
      {"key D down", "run 3", "key D up", "key S down", "run 3", "key S up", "run 2"}};
}

}  // namespace

std::span<const Scenario> Scenarios() {
  static const Scenario scenarios[] = {
      {"test_ground",
       "a walk on the test ground",
       "TestGround",
       "{}",
       {"run 1"},
       {"key W down", "run 3", "key W up", "run 3"}},
      Horde(0),
      Horde(140),
      Horde(280),
      // Co-op's largest wave against the ten allies of the search, laid out in the arena by the match itself: by wave
      // 60 the wave has reached its 140, some twenty of them bosses and as many kamikazes. The search, the wave dialog
      // and the fly-in are over before measuring.
      {"wave",
       "Co-op's largest wave",
       "A_MainMap",
       R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass", "Pipe_Found": "pifo",
           "Multiplayer_Gameplay": "mu", "Multiplayer_Gameplay_CoOp": "coop"})",
       {"run 0.5", "health 1e9", "call MultiplayerController.SetCurrentWave 60", "run 6"},
       {"run 8"}},
      // Downtown at night, where the crowds stand, with more coming: he stands his ground and fires.
      {"street",
       "downtown on foot at night, in a fight",
       "A_MainMap",
       R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass", "Pipe_Found": "pifo", "Weather_Night": "wn"})",
       {"run 0.5", "place Open_Centrum_1", "health 1e9", "run 1", "spawn enemies/zombie 16 12", "run 1"},
       {"fight 10"}},
      // Up the west side of the ring road at full throttle.
      {"drive",
       "across the city at full speed, at night",
       "A_MainMap",
       R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass", "Weather_Night": "wn", "Car3_Unlocked": "u"})",
       {"run 1", "place Parking_MUSCLE_CAR", "run 1", "tap op:Enter_Car", "run 1", "place 36 0 70 0"},
       {"key W down", "run 9"}},
      {"desert",
       "the desert arena at night, driving",
       "Desert",
       R"({"Demolishion_Gameplay": "dm", "DemolishionDialogOK": "ddok", "selectedCar": 2, "Weather_Night": "on"})",
       {"run 2", "key W down", "run 6"},
       {"run 10"}},
      // The menu as a player who has given his consent sees it, the showroom turning behind.
      {"menu", "the garage's menu", "Garage", "{}", {"run 6", "tap op:Accept_GDPR", "run 1"}, {"run 6"}},
      // The same view without and with a clip being recorded and saved.
      {"clip_off", "a diagnostics view", "Diagnostics", "{}", {"run 1"}, {"run 5"}},
      {"clip_on",
       "the same view while a clip is recorded and saved",
       "Diagnostics",
       "{}",
       {"run 1"},
       {"tap name:BtnRec", "run 3.5", "tap name:BtnSave", "run 1"}},
  };
  return scenarios;
}

}  // namespace rb
