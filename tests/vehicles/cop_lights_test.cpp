/*
 * Spawns a copLights component from inline JSON and judges it only by the sounds logged while the
 * game clock runs. The first test lets the siren and horn keep their own time, then makes the
 * vehicle the player's. The second presses and releases the horn by hand on four differently set
 * up cars.
 */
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
  // Eleven seconds hold two rounds of horn, then siren. Reading the events also clears them, so
  // the check after the tag change sees only what those 25 seconds add.
  Run(11);
  EXPECT_THAT(Events("sounds"),
              ElementsAre("cars/police_horn", "cars/siren_wail", "cars/police_horn", "cars/siren_wail"));
  patrol->SetTag("bike");
  Run(25);
  EXPECT_THAT(Events("sounds"), IsEmpty());
}

// Only the sheriff's car has a police horn; one without its source stays silent instead of failing.
TEST_F(CopLights, OnlyTheSheriffsCarSoundsThePoliceHorn) {
  StartEmpty();
  const struct {
    const char* name;
    bool hasHorn, heard;
  } cases[] = {{"SHERIFF_CAR", true, true},
               {"FIRETRUCK", true, false},
               {"AMBULANCE", true, false},
               {"SHERIFF_CAR", false, false}};
  for (const auto& car : cases) {
    const Ref<Object> object = Spawn(fmt::format(R"({{"name": "{}", "components": {{"copLights": {{
        "enabled": false, "CopLight1": "Beacon", "CopLight2": "Beacon", "CopCube1": "Beacon", "CopCube2": "Beacon"{}}}}},
      "children": [{{"name": "Beacon"}}, {{"name": "Horn", "components": {{"AudioSource": {{"clip": "cars/police_horn"}}}}}}]}})",
                                                 car.name, car.hasHorn ? R"(, "police_horn_playerCar": "Horn")" : ""));
    // Throws away whatever the spawn logged, so that the count below belongs to this press alone.
    Events("sounds");
    Do(fmt::format("call {}:copLights.onPress_horn", car.name));
    Run(0.2f);
    Do(fmt::format("call {}:copLights.onRelease_horn", car.name));
    EXPECT_EQ(Events("sounds").size(), car.heard ? 1u : 0u) << car.name << (car.hasHorn ? "" : " without a horn");
    // Two cases share the name SHERIFF_CAR and the commands find the car by name, so each car must
    // go before the next is spawned.
    Destroy(*object);
    Run(0.1f);
  }
}

}  // namespace
}  // namespace rb
