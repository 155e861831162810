#include "core/startup/splash_screen.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

namespace rb {
namespace {

using Startup = GameTest;

TEST_F(Startup, TheSplashAndTheLaunchCountBelongToTheRunNotToTheVisit) {
  Start("Garage");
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

}  // namespace
}  // namespace rb
