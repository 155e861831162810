/*
 * Checks what happens once per run rather than once per scene, and which preferences the device's
 * memory size sets at startup. Start begins a new run on the same save, while LoadSceneNow only
 * changes the scene within the current one.
 */
#include <fmt/format.h>

#include "core/startup/splash_screen.h"
#include "platform/render/quality.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace rb {
namespace {

using Startup = GameTest;

TEST_F(Startup, TheSplashAndTheLaunchCountBelongToTheRunNotToTheVisit) {
  Start("Garage");
  // The splash is still up after 5 seconds and gone by 5.4, so these two waits bracket its length.
  Run(5);
  EXPECT_TRUE(Named("Splash").active());
  Run(0.4f);
  EXPECT_FALSE(Named("Splash").active());
  EXPECT_TRUE(splash_screen::normalSplashDone);

  driver().runtime().LoadSceneNow("Garage");
  Run(0.1f);
  EXPECT_FALSE(Named("Splash").active());
  EXPECT_EQ(Prefs::GetInt("TimesLaunched"), 1);

  Start("Garage");
  Run(0.1f);
  EXPECT_TRUE(Named("Splash").active());
  EXPECT_EQ(Prefs::GetInt("TimesLaunched"), 2);
}

// The keys are never taken back, so the devices go from more memory to less.
TEST_F(Startup, LittleMemoryMeansLowQualityAndVeryLittleAlsoNoAdsInTheWorld) {
  const struct {
    int megabytes;
    // Pairs on either side of each limit show that 2048 and 1100 themselves count as low.
    bool little, veryLittle;
  } kDevices[] = {
      {4096, false, false}, {2049, false, false}, {2048, true, false}, {1101, true, false}, {1100, true, true}};
  for (const auto& device : kDevices) {
    SCOPED_TRACE(device.megabytes);
    // The file has to be in place before Start. The doubled braces come out single, as in
    // {"device": {"memoryMegabytes": 2048}}.
    WriteWholeFile(dataFolder() / "settings.json",
                   fmt::format(R"({{"device": {{"memoryMegabytes": {}}}}})", device.megabytes));
    Start("Garage");
    Run(0.1f);
    EXPECT_EQ(Prefs::Has("Low_Quality") && Prefs::Has("Low_Memory_2048"), device.little);
    EXPECT_EQ(Prefs::Has("RCONF_ANZU_DISABLER_MEM"), device.veryLittle);
    if (device.veryLittle) {
      EXPECT_EQ(Quality::level(), Quality::kLowest);
    }
  }
}

}  // namespace
}  // namespace rb
