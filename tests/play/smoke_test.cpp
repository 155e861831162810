/*
 * Starts each listed scene in its own test and checks that it stays active.
 */
#include "platform/scene/blueprint.h"
#include "support/game_test.h"

namespace rb {
namespace {

class Smoke : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(Smoke, SceneLoadsAndRunsWithoutAnError) {
  Start(GetParam());
  Run(1);
  EXPECT_EQ(Scenes::activeName(), GetParam());
}

// Scene names become test names, so they must be unique and valid as such.
INSTANTIATE_TEST_SUITE_P(Scenes, Smoke, testing::ValuesIn(ListScenes()), [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace rb
