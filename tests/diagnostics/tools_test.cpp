/*
 * Runs the Diagnostics scene as a player would and checks its frame rate readings, its physics and
 * walking stations, and the life of a singleton. The waits add up within a test, so changing one
 * shifts what every later expectation sees.
 */
#include <gmock/gmock.h>

#include "diagnostics/tools/singleton.h"
#include "garage/cars/car_selector.h"
#include "platform/scene/registry.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace rb {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

using DeveloperTools = GameTest;

TEST_F(DeveloperTools, TheFrameRateSurvivesAPause) {
  Start("Diagnostics");
  Run(0.6f);
  EXPECT_EQ(Named("Smoothed").Get<Text>()->text(), "12.0");
  Time::SetScale(0);
  Run(1);
  Time::SetScale(0.5f);
  Run(1);
  EXPECT_EQ(Named("Average").Get<Text>()->text(), "60.0");
  // The figures fit a reading that moves a fifth of the way towards 60 at each sample: 0 to 12.0,
  // then 12 + 0.2 * 48 = 21.6. The paused second and the one at half speed add a single sample
  // between them.
  EXPECT_EQ(Named("Smoothed").Get<Text>()->text(), "21.6");
}

TEST_F(DeveloperTools, EachStationOfTheSceneWorks) {
  Start("Diagnostics");
  Run(3);
  EXPECT_GT(Named("Crate").position().y, 1.5f);
  EXPECT_GT(Named("Limb1").position().y, 1.5f);
  for (const char* command : {"tap op:MeshcolFalse", "tap name:DropRagdoll", "key A down", "run 0.1", "key A up"})
    Do(command);
  Run(6);
  EXPECT_LT(Named("Crate").position().y, 1);
  EXPECT_LT(Named("Limb1").position().y, 1);
  EXPECT_TRUE(carSelector::Instance->isCharacterActive);
  EXPECT_THAT(Events("log"), AllOf(IsSupersetOf({"hit", "Radio is playing music/menu", "Check used layers done"}),
                                   Contains(AllOf(HasSubstr("Unused layers in : "), HasSubstr("Shootable")))));

  EXPECT_NEAR(Named("Walker").eulerAngles().y, 180, 0.1f) << "the first leg is walked without turning";
  Run(11);
  EXPECT_LT(glm::distance(Named("Walker").position(), Named("point3").position()), 1);

  driver().runtime().LoadSceneNow("A_MainMap");
  Run(0.1f);
  EXPECT_THAT(Events("log"), Contains("mapManager.isMultiplayerGamplay False"));
}

struct Ledger : Singleton<Ledger> {};

TEST_F(DeveloperTools, ASingletonIsMadeOnceAndNotAgainAfterItsEnd) {
  // Static, so that the registry outlives the test body. It is a copy, which leaves the game's own
  // registry without Ledger.
  static const Registry registry = Registry(GameRegistry()).Add<Ledger>("Ledger");
  StartEmpty(registry);
  const Ref<Ledger> first = Ledger::Instance();
  driver().runtime().LoadSceneNow("Diagnostics");
  EXPECT_EQ(Ledger::Instance()->name(), "(singleton) Ledger");
  // The reference dates from before the scene change, so ending this object and then finding no
  // instance shows that the load had not made another.
  Destroy(first->object());
  Run(0.1f);
  EXPECT_FALSE(Ledger::Instance());
}

}  // namespace
}  // namespace rb
