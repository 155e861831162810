#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drive/driver.h"

// Starts a test that draws, which a run without graphics (ROTBOROUGH_TESTS_DRAW=no, as under an emulator) skips.
#define SKIP_UNLESS_DRAWING() \
  if (!rb::GameTest::mayDraw()) GTEST_SKIP() << "this run draws nothing"

namespace rb {

// Runs the real game in a data folder of its own. Any error that is logged and not taken fails the test.
class GameTest : public testing::Test {
 protected:
  GameTest();
  ~GameTest() override;

  // Quits any run under way and starts one, on the same save. `prefs` is a JSON object of values to store first.
  void Start(std::string scene, std::string_view prefs = "{}");
  // An empty world, for objects made with Spawn. `registry` must outlive the run.
  void StartEmpty(const Registry& registry = GameRegistry());
  void Quit() { driver_.reset(); }

  // One object, or a list of them, written as in a scene file; gives the first.
  Ref<Object> Spawn(std::string_view json);
  // A driver command. One that fails ends the test.
  Json Do(std::string_view command);
  void Run(float seconds) { driver().Run(seconds); }
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, float seconds) {
    return driver().RunUntil(done, seconds);
  }

  // The nearest object of that name, shown or not. Throws when there is none.
  static Object& Named(std::string_view name);
  // What has been noted under a topic ("sounds", "ads", "links"; of "analytics", the names) since it was last asked
  // for.
  std::vector<std::string> Events(std::string_view topic);
  // Whether the two widgets, each shown and named once on screen, share any pixel.
  bool Overlap(std::string_view a, std::string_view b);
  // The errors logged so far, for a test that expects some.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

  static bool mayDraw();
  Driver& driver() { return *driver_; }
  const std::filesystem::path& dataFolder() const { return options.run.dataFolder; }

  DriverOptions options;  // for the next Start: the seed, the screen size

 private:
  std::vector<std::string> errors_;
  Json unread_;
  Log::Tap tap_;
  std::unique_ptr<Driver> driver_;
};

}  // namespace rb
