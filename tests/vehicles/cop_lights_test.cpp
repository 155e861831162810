#include <gmock/gmock.h>

#include "support/game_test.h"

namespace rb {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CopLights = GameTest;

TEST_F(CopLights, OnlyAVehicleThatIsNotThePlayersBreaksItsSirenWithTheHorn) {
  StartEmpty();
  const Ref<Object> patrol = Spawn(R"({"name": "Patrol", "components": {"copLights": {
      "CopLight1": "Beacon", "CopLight2": "Beacon", "CopCube1": "Beacon", "CopCube2": "Beacon",
      "policeAudioSource": "Siren", "policeHornAudioSource": "Horn", "policeAudioClips": ["cars/siren_wail"]}},
    "children": [{"name": "Beacon"}, {"name": "Siren", "components": {"AudioSource": {"loop": true}}},
                 {"name": "Horn", "components": {"AudioSource": {"clip": "cars/police_horn"}}}]})");
  Run(11);
  EXPECT_THAT(Events("sounds"),
              ElementsAre("cars/police_horn", "cars/siren_wail", "cars/police_horn", "cars/siren_wail"));
  patrol->SetTag("bike");
  Run(25);
  EXPECT_THAT(Events("sounds"), IsEmpty());
}

}  // namespace
}  // namespace rb
