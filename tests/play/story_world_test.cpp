/*
 * Plays the world around the story in the running game: buildings that rockets bring down,
 * civilians on their rounds, interiors, street props, weather and music. Some tests load the whole
 * city, others spawn a few objects from JSON into an empty scene, where exact timings and choices
 * can be seen. Both then press keys or call the component directly, let time pass with Run, and
 * read the state. Events returns what was logged since it was last asked, so an earlier read also
 * clears the slate for a later count. Saved prefs outlive a start, and tests that need a clean
 * slate empty the data folder first.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/score/score_manager.h"
#include "core/weapons/weapon_table.h"
#include "garage/achievements/achievement_controller.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/model_renderer.h"
#include "platform/storage/prefs.h"
#include "platform/ui/joystick.h"
#include "services/config/firebase_init_hdz.h"
#include "support/on_foot_test.h"
#include "world/civilians/civil_movement.h"
#include "world/interiors/enter_building.h"
#include "world/props/destroy_controller.h"
#include "world/props/small_props.h"
#include "world/sound/music_manager.h"
#include "world/weather/weather_controller.h"

namespace rb {
namespace {

class StoryWorld : public OnFootTest {
 protected:
  static destroyController& Building(int n) { return *Named(fmt::format("Condemned_{}", n)).Get<destroyController>(); }
  // Puts him `distance` before the building's front, facing it.
  static void StandBefore(const destroyController& building, float distance) {
    const Object& piece = building.object();
    // The building's front looks along its forward axis, so he is set out along that axis and then
    // turned half round to look back at it.
    Player().SetPosition(piece.position() + piece.forward() * distance);
    Player().SetRotation(piece.rotation() * Euler(0, 180, 0));
  }
};

TEST_F(StoryWorld, RocketsSetABuildingBurningThenBringItDown) {
  StartArmed(weapons::kRocketLauncher, 10);
  firebase_init_hdz::isFirebaseInit = true;
  destroyController& building = Building(4);
  const Object& piece = building.object();
  const float strength = building.currentStrength;
  StandBefore(building, 16);
  Run(1.5f);  // the camera comes round

  int shots = 0;
  // The cap of ten shots keeps a building that will not fall from looping forever; the assertion
  // after the loop then reports it.
  while (!building.isDestroyed && shots < 10) {
    Do("key 'Mouse Left' down");
    Run(0.1f);
    Do("key 'Mouse Left' up");
    // The wait lets the rocket fly and burst before the strength is read. Without it the loop
    // would judge each shot by the damage of the one before.
    Run(1.2f);
    ++shots;
    if (!building.isDestroyed) {
      EXPECT_LT(building.currentStrength, strength) << "shot " << shots;
      // The fire must match the strength in both directions while the building stands: not lit
      // above 150, and not still dark at 150 or below.
      EXPECT_EQ(piece.Find("Fire")->active(), building.currentStrength <= 150);
    }
  }
  ASSERT_TRUE(building.isDestroyed) << "after " << shots << " rockets";
  EXPECT_GT(shots, 1);
  EXPECT_EQ(piece.tag(), "destroyed_build");
  EXPECT_FALSE(piece.Find("Fire")->active());
  EXPECT_TRUE(piece.Find("Collapse")->active());
  EXPECT_EQ(Prefs::GetInt("COUNT_DESTROYED_BUILDINGS"), 1);
  EXPECT_GT(std::ranges::count(Events("analytics"), "building_destroyed"), 0);

  // The ruin is no target: another rocket changes nothing.
  const float left = building.currentStrength;
  Do("key 'Mouse Left' down");
  Run(0.1f);
  Do("key 'Mouse Left' up");
  Run(1.2f);
  EXPECT_EQ(building.currentStrength, left);
  EXPECT_EQ(Prefs::GetInt("COUNT_DESTROYED_BUILDINGS"), 1);

  StartOnFoot();
  EXPECT_FALSE(Building(4).isDestroyed) << "it stands again at the next load";
  EXPECT_EQ(Named("Condemned_4").tag(), "BuildingDestroy");
}

// The cases run in order on buildings that keep their state, starting from a saved count of 8.
// Building 1 goes from 300 to 100 and burns, then from 100 to -100 and falls as the ninth; the
// third case hits its ruin and must leave the count alone. Building 2 falls at 400 - 410 = -10 as
// the tenth, and building 3 ends at exactly 0, which also counts as fallen, as the eleventh. That
// makes three logged collapses.
TEST_F(StoryWorld, BuildingsBurnAtOneHundredFiftyAndTheTenthCollapseEarnsTheAchievement) {
  StartOnFoot(R"("COUNT_DESTROYED_BUILDINGS": 8)");
  firebase_init_hdz::isFirebaseInit = true;
  const AchievementController& achievement =
      *Named("destroy10BuildingsAchievementController").Get<AchievementController>();
  const struct {
    int building;
    float strength, hit;
    bool burning, collapsed;
  } cases[] = {
      {1, 300, 200, true, false},   // 100 left
      {1, 100, 200, false, true},   // the ninth collapse
      {1, -100, 200, false, true},  // a ruin takes no more
      {2, 400, 410, false, true},   // at once, without a fire: the tenth
      {3, 151, 1, true, false},     // exactly 150
      {3, 150, 150, false, true},   // the eleventh
  };
  for (const auto& [n, strength, hit, burning, collapsed] : cases) {
    SCOPED_TRACE(fmt::format("building {} at {}", n, strength));
    destroyController& building = Building(n);
    // The strength is overwritten but isDestroyed is not, so a building that fell in an earlier
    // case is still a ruin here. Reordering the cases would change what they test.
    building.currentStrength = strength;
    building.TakeDamage_Building(hit);
    EXPECT_EQ(building.object().Find("Fire")->active(), burning);
    EXPECT_EQ(building.isDestroyed, collapsed);
    if (collapsed) {
      EXPECT_EQ(building.object().Find("Shell")->Get<ModelRenderer>()->material.name(), "ruin");
    }
  }
  EXPECT_EQ(Prefs::GetInt("COUNT_DESTROYED_BUILDINGS"), 11);
  EXPECT_TRUE(achievement.IsCompleted());
  EXPECT_EQ(std::ranges::count(Events("analytics"), "building_destroyed"), 3);
}

// The count goes from 9 to 10 in the match and is saved. The city's first collapse therefore makes
// it 11, so the achievement has to be granted at ten or more; a check for exactly ten would miss
// it for good.
TEST_F(StoryWorld, TheTenthCollapseInAMatchLeavesTheAchievementToTheNextInTheCity) {
  Start("A_MainMap", R"({"Multiplayer_Gameplay": "mu", "Tutorial_Passed": "tp", "COUNT_DESTROYED_BUILDINGS": 9})");
  Run(0.2f);
  // A hit far beyond the building's strength brings it down in one call, with no need to know that
  // strength.
  Building(1).TakeDamage_Building(1e6f);
  EXPECT_EQ(Prefs::GetInt("COUNT_DESTROYED_BUILDINGS"), 10);

  Prefs::Delete("Multiplayer_Gameplay");  // as the menu's city button does
  StartOnFoot();
  Building(1).TakeDamage_Building(1e6f);
  EXPECT_EQ(Prefs::GetInt("Achievement Urban Renewal"), 1);
  EXPECT_TRUE(Named("destroy10BuildingsAchievementController").Get<AchievementController>()->IsCompleted());
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

class Civilians : public GameTest {
 protected:
  // A walker of three points in an empty world, which has no mesh to walk: only his choice of leg is seen.
  CivilMovement& Walker(bool backAndForth) {
    StartEmpty();
    // The doubled braces are the format string's escapes for JSON braces, and the single
    // placeholder takes backAndForth, which is printed as true or false. P0 has a rest of 2 s, P1
    // has none, and P2 has one so short that it only tells a rest from no rest.
    Spawn(fmt::format(R"([
      {{"name": "P0"}}, {{"name": "P1"}}, {{"name": "P2"}},
      {{"name": "Walker", "components": {{"Animator": {{"machine": "machines/civilian"}}, "NavAgent": {{}},
        "CivilMovement": {{"isPatrol": true, "isBackAndForth": {}, "_points": [
          {{"targetPoint": "P0", "pauseTime": 2}}, {{"targetPoint": "P1"}}, {{"targetPoint": "P2", "pauseTime": 1e-9}}]}}}}}}])",
                      backAndForth));
    return *Named("Walker").Get<CivilMovement>();
  }
};

TEST_F(Civilians, PatrolsGoRoundOrThereAndBack) {
  const struct {
    bool backAndForth;
    std::vector<int> visits;
  } cases[] = {{false, {1, 2, 0, 1, 2, 0, 1}}, {true, {1, 2, 1, 0, 1, 2, 1}}};
  // Round, the index wraps from 2 to 0. There and back, it turns at each end without naming the
  // end twice: 1, 2, 1, 0, 1, 2, 1. Seven visits are enough to pass both turning points and start
  // over.
  for (const auto& [backAndForth, visits] : cases) {
    SCOPED_TRACE(backAndForth ? "there and back" : "round");
    CivilMovement& walker = Walker(backAndForth);
    std::vector<int> seen{walker.currentPoint};  // the first leg began as he was made
    for (size_t leg = 1; leg < visits.size(); ++leg) {
      walker.GotoNextPoint();
      seen.push_back(walker.currentPoint);
    }
    EXPECT_EQ(seen, visits);
  }
}

TEST_F(Civilians, OnlyAPointWithARestMakesHimBrake) {
  CivilMovement& walker = Walker(false);
  const NavAgent& agent = walker.GetNavAgent();
  // Towards 1 (no rest), 2 (the shortest rest is still one), 0 and 1.
  const bool braking[] = {false, true, true, false};
  for (size_t leg = 0; leg < std::size(braking); ++leg) {
    // The check comes before the call because the first leg, towards point 1, began when he was
    // made. Each entry thus describes the leg already under way, and the call prepares the next.
    EXPECT_EQ(agent.autoBraking, braking[leg]) << "leg " << leg;
    walker.GotoNextPoint();
  }
}

// Hiding him may cut off whatever counts his rest, so it has to be taken up again when he is
// shown. The limit of 2.5 s leaves room for the full 2 s to be counted afresh as well as for the
// remainder to run out.
TEST_F(Civilians, HidingAWalkerInTheMiddleOfARestDoesNotLeaveHimThereForGood) {
  CivilMovement& walker = Walker(false);
  walker.GotoNextPoint();
  walker.GotoNextPoint();  // now at 0, whose rest is 2 s
  walker.WaitAndGoToTheNextPoint();
  Run(1);
  walker.object().Hide();
  Run(0.5f);
  walker.object().Show();
  EXPECT_TRUE(walker.isWaiting);
  // With no mesh to walk, he is at each next point at once.
  EXPECT_TRUE(RunUntil([&] { return !walker.isWaiting && walker.currentPoint == 1; }, 2.5f));
}

// The rest runs on under a pause, but he sets off only once the world goes on: else he walked under the pause, and
// then back to where he had rested, and skipped a point.
TEST_F(Civilians, ARestThatEndsUnderAPauseSetsHimOffOnlyWhenTheWorldGoesOn) {
  CivilMovement& walker = Walker(false);
  walker.GotoNextPoint();
  walker.GotoNextPoint();  // now at 0, whose rest is 2 s
  walker.WaitAndGoToTheNextPoint();
  walker.Pause();
  // Three seconds outlast the 2 s rest, so his departure falls due while he is paused. The index
  // still being 0 shows that he has not chosen a next point yet, and the missing path that he is
  // not walking to one.
  Run(3);
  EXPECT_EQ(walker.currentPoint, 0);
  EXPECT_FALSE(walker.GetNavAgent().hasPath()) << "standing";
  walker.Resume();
  // With no mesh to walk, he is at each next point at once.
  EXPECT_TRUE(RunUntil([&] { return walker.currentPoint == 1; }, 0.5f));
}

TEST_F(Civilians, AStandingManPlaysEveryIdleInTurnAndStandsBetween) {
  StartEmpty();
  const Ref<Object> man = Spawn(R"({"prefab": "places/bystander", "with": {"idles": [[1, 2], [4, 1], [7, 3]]}})");
  const Animator& animator = *man->Get<Animator>();
  std::vector<int> played;
  driver().onFrame = [&] {
    const int now = animator.GetInteger("Animation_int");
    // Only changes are noted, so a clip that lasts many frames gives one entry. The list then
    // reads 0, idle, 0, idle and so on.
    if (played.empty() || played.back() != now) played.push_back(now);
  };
  Run(240);
  driver().onFrame = nullptr;
  ASSERT_GT(played.size(), 10u);
  for (const int idle : {1, 4, 7}) EXPECT_GT(std::ranges::count(played, idle), 0) << idle;
  // Zero is plain standing. It must hold every even place, the first included, and no odd one; two
  // idles in a row without a stand between them would break the pattern.
  for (size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i] == 0, i % 2 == 0) << "at " << i;
}

TEST_F(Civilians, AStartledWalkerRunsOffAndThenTakesUpHisRoundAgain) {
  Start("A_MainMap", R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass"})");
  Destroy(Named("CityZombies"));
  CivilMovement& walker = *Named("Walker_Centrum").Get<CivilMovement>();
  NavAgent& agent = walker.GetNavAgent();
  // The destination and pace saved below are only worth comparing if he is really on his way, so
  // this waits until he has a path, is not resting and has picked up speed.
  ASSERT_TRUE(RunUntil([&] { return agent.hasPath() && !walker.isWaiting && Length(agent.velocity()) > 0.5f; }, 10));
  const Vec3 destination = agent.destination();
  const float pace = agent.speed;

  CivilMovement::Startle(walker.object(), walker.object().right());
  Run(1);
  EXPECT_GT(Distance(agent.destination(), destination), 5);
  EXPECT_GT(agent.speed, 2 * pace);
  // Five seconds after the fright he must be heading for the very point he was walking to, at
  // exactly his old pace. A speed scaled up and not restored would show here.
  Run(4);
  EXPECT_LT(Distance(agent.destination(), destination), 0.5f);
  EXPECT_EQ(agent.speed, pace);
}

TEST_F(Civilians, AWalkerHaltsForAPauseAndGoesOnToTheSamePlace) {
  Start("A_MainMap", R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tutpass"})");
  Destroy(Named("CityZombies"));
  CivilMovement& walker = *Named("Walker_Centrum").Get<CivilMovement>();
  NavAgent& agent = walker.GetNavAgent();
  ASSERT_TRUE(RunUntil([&] { return agent.hasPath() && Length(agent.velocity()) > 0.5f; }, 10));
  const Vec3 destination = agent.destination();

  // The pause is fired as an event, with no menu opened, so this shows that the walker himself
  // answers to it.
  mapManager::OnPause.Fire();
  const Vec3 halted = walker.position();
  Run(3);
  // The small allowance is for the last bit of movement as he comes to a halt.
  EXPECT_LT(Distance(walker.position(), halted), 0.3f);
  mapManager::OnResume.Fire();
  Run(1);
  EXPECT_GT(Distance(walker.position(), halted), 0.5f);
  EXPECT_LT(Distance(agent.destination(), destination), 0.01f);

  // At the end of the leg he rests, turned the way the point faces, and then sets off again.
  ASSERT_TRUE(RunUntil([&] { return walker.isWaiting; }, 240));
  const int restingAt = walker.currentPoint;
  Run(4);
  // The array turns his own point index into the number in the scene object's name: index 0 is
  // Civilian_Centrum_3, 1 is _4 and 2 is _1. Resting at index 1, he must stand by
  // Civilian_Centrum_4. If points are added to his round in the scene, this list has to grow with
  // them, or the lookup reads past its end.
  const Object& point = Named(fmt::format("Civilian_Centrum_{}", std::array{3, 4, 1}[restingAt]));
  EXPECT_LT(Distance(walker.position(), point.position()), 2);
  EXPECT_LT(Angle(walker.object().rotation(), point.rotation()), 5);
  // Four seconds of the rest have already been watched, so it has to end within about seven in
  // all.
  ASSERT_TRUE(RunUntil([&] { return !walker.isWaiting; }, 3));
  EXPECT_NE(walker.currentPoint, restingAt);
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

class Interiors : public OnFootTest {
 protected:
  // Rain is drops and sound together, two objects that are switched separately. One left on
  // without the other does not count as raining.
  static bool Raining() { return Named("Weather/rain").active() && Named("Weather/rainSound").active(); }
};

TEST_F(Interiors, EveryOneCanBeWalkedIntoExploredAndLeft) {
  // With the keys that the story hands out on the way, and the guard's word.
  StartOnFoot(R"("Weather_Rain": "wr", "Key_TolvyBunker_Found": "keytbf", "Tolvy_Bunker_Unlocked": "tbunl",
                 "FarmerSavedDialogShown": 1, "GuardsFarmerSavedDialogShown": 1)");
  const Object& sun = Named("Weather/sunObj/dirLight");
  // Counted over the whole loop, since adverts are counted over the whole game: the ways out of
  // Church and Bunker, third and sixth of the seven, must show one and the rest none.
  int exits = 0;
  for (const std::string_view place : {"House", "Store", "Church", "Sewer", "Hospital", "Bunker", "MetroSurvivors"}) {
    SCOPED_TRACE(place);
    const Object& interior =
        Named(place == "MetroSurvivors" ? "buildings_metro_survivors" : fmt::format("Interior_{}", place));
    // The camp's objects do not share one name: its door and exit use MetroSurvivors, its
    // entrance, road, coin and street use Camp, and the interior itself has a name of its own. The
    // other places use one word throughout.
    const std::string_view prefix = place == "MetroSurvivors" ? "Camp" : place;
    // From the street nearby, not across town: the way may lead through a shop's door.
    Do(fmt::format("place Road_{}", prefix));
    Run(1);
    Do(fmt::format("goto Cylinder_{} 120", place));
    EXPECT_TRUE(enterBuilding::isInsideBuilding);
    EXPECT_TRUE(interior.active());
    EXPECT_FALSE(Raining()) << "no rain falls indoors";
    EXPECT_EQ(sun.active(), place == "House") << "only the house keeps the sun";
    Run(1.5f);
    EXPECT_LT(Distance(Player().position(), Named(fmt::format("{}_Entrance", prefix)).position()), 12);
    EXPECT_TRUE(Joystick::Find("Movement")->running()) << "the controls are back once the screen lifts";
    EXPECT_THAT(Events("sounds"), testing::Contains("world/door_enter"));

    // The mayor's welcome stops the walk; it has tests of its own.
    if (place == "MetroSurvivors") Named("SurvivorsBoss").Hide();
    Do(fmt::format("goto {}_Coin_1 120", prefix));  // a look round
    Do(fmt::format("goto Exit_{} 120", place));
    ++exits;
    EXPECT_FALSE(enterBuilding::isInsideBuilding);
    // Reading the log on every round leaves only this exit's adverts in it, which is why the size
    // can be compared with 1 or 0 and not with a running total.
    const std::vector<std::string> ads = Events("ads");
    EXPECT_EQ(ads.size(), exits % 3 == 0 ? 1u : 0u) << "every third way out shows an advert";
    // An advert halts the world's time. It must be closed before the Run below, which waits for
    // the interior to be put away and for him to stand in the street.
    if (Time::halted()) Do("tap op:Close");
    EXPECT_TRUE(Raining());
    EXPECT_TRUE(sun.active());
    Run(2);
    EXPECT_FALSE(interior.active());
    EXPECT_LT(Distance(Player().position(), Named(fmt::format("Street_{}", prefix)).position()), 3);
    EXPECT_THAT(Events("sounds"), testing::Contains("world/door_exit"));
  }
}

TEST_F(Interiors, TheStreetsAmbienceComesBackAfterAVisitOrADeathUnlessItRains) {
  for (const bool rain : {false, true}) {
    SCOPED_TRACE(rain ? "rain" : "night");
    // The game is shut down before its folder is emptied, so that the second round does not start
    // with the first round's weather saved beside its own.
    Quit();
    std::filesystem::remove_all(dataFolder());
    StartOnFoot(rain ? R"("Weather_Rain": "wr")" : R"("Weather_Night": "wn")");
    const Object& zones = Named("sound_zones");
    EXPECT_EQ(zones.active(), !rain);
    Do("place Road_House");
    Run(1);
    Do("goto Cylinder_House 120");
    Run(1.5f);
    EXPECT_FALSE(zones.active()) << "indoors";
    Do("goto Exit_House 120");
    Run(2);
    EXPECT_EQ(zones.active(), !rain) << "back from the house";

    // Death is the other way back to the street. The world's reset must also look at the weather
    // before it brings the zones back; switching them on regardless would pass at night and fail
    // in rain.
    PlayerHealth::Instance->TakeDamage(1000, "ZombieTag", nullptr, {}, Vec3(0), true);
    Run(3.5f);
    Do("tap op:ContinueAfter_SaveMe_Coins");  // he has no coins
    ASSERT_TRUE(RunUntil([] { return !PlayerHealth::Instance->isDead; }, 20));
    EXPECT_EQ(zones.active(), !rain) << "after the world's reset";
  }
}

TEST_F(Interiors, NoHarmComesThroughTheLoadingScreenAndThoseInsideAreBackAtTheirPostsEachVisit) {
  StartOnFoot();
  PlayerHealth& health = *PlayerHealth::Instance;
  Do("place Road_Sewer");
  Run(1);
  Do("goto Cylinder_Sewer 120");
  ASSERT_TRUE(enterBuilding::isInsideBuilding);
  // No time is run between entering and this blow, so it lands while the loading screen is still
  // up. The same kind of blow 2 s later must hurt, which shows that the protection ends.
  health.TakeDamage(1000, "ZombieTag", nullptr, {}, Vec3(0), false);  // one on his heels, behind the screen
  EXPECT_FALSE(health.isDead);
  Run(2);
  health.TakeDamage(10, "ZombieTag", nullptr, {}, Vec3(0), false);
  EXPECT_EQ(health.currentHealth, health.startingHealth - 10) << "once the screen lifts, he can be hurt again";

  // One who came for him waits at the door when he next comes in, unless sent back.
  Object* guard = nullptr;
  // The interior zombies share one group, so the guard is picked out by standing within 1 of his
  // post. If none stands there the pointer stays null and the assertion below stops the test
  // before it is used.
  for (Object* zombie : Named("InteriorZombies/Slow").children()) {
    if (Distance(zombie->position(), Named("Sewer_Zombie_1").position()) < 1) guard = zombie;
  }
  ASSERT_TRUE(guard);
  Do("goto Exit_Sewer 120");
  if (Time::halted()) Do("tap op:Close");
  Run(2);
  // He is moved while the player is outside, so only the next entry can put him back. The check
  // follows that entry at once, before he has had time to walk anywhere.
  guard->SetPosition(Named("Sewer_Entrance").position());
  Do("goto Cylinder_Sewer 120");
  EXPECT_LT(Distance(guard->position(), Named("Sewer_Zombie_1").position()), 2);
}

TEST_F(Interiors, HeComesOutBesideTheCarHeLeftAtTheDoorNotThroughTheStreetUnderIt) {
  StartOnFoot();
  const Object& street = Named("Street_Store");
  for (const std::string_view name : {"SCHOOL_BUS", "TANK"}) {
    SCOPED_TRACE(name);
    Do("place Road_Store");
    Run(1);
    Do("goto Cylinder_Store 120");
    Run(2);
    // Left along the front, on the spot where one comes out.
    Object& car = Named(name);
    // Turned a quarter round, the vehicle lies lengthwise along the shop front and covers the exit
    // spot itself.
    car.SetPose(street.position(), street.rotation() * Euler(0, 90, 0));
    Run(1);
    Do("goto Exit_Store 120");
    float lowest = Player().position().y;
    // The lowest height is kept from every frame, because a fall through the street that was put
    // right again would not show in his position at the end.
    driver().onFrame = [&] { lowest = std::min(lowest, Player().position().y); };
    Run(3);
    driver().onFrame = nullptr;
    EXPECT_GT(lowest, -0.3f);
    // hull is half the collider's size. The offset is measured along the car's own axes because
    // the car is turned, and he is clear of the box as soon as he is beyond its half length or its
    // half width; being beyond both is not needed.
    const Vec3 off = Player().position() - car.position(), hull = car.Get<BoxCollider>()->size() / 2.0f;
    EXPECT_TRUE(std::abs(glm::dot(off, car.forward())) > hull.z || std::abs(glm::dot(off, car.right())) > hull.x)
        << "clear of it";
    EXPECT_LT(Distance(Player().position(), street.position()), 6);
    if (Time::halted()) Do("tap op:Close");
  }
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

class StreetProps : public OnFootTest {
 protected:
  // Something of the player's that a car's props take for his car, rolled forward from `from`. A drum is thrown the
  // harder the more colliders are near it, and the car has three: this has two.
  Object& Ram(const Object& at, Vec3 from) {
    // The body is kinematic, so it goes exactly where the test puts it and the drum cannot slow or
    // turn it.
    Object& ram = *Spawn(R"({"name": "Ram", "tag": "bike", "layer": "PlayerCar", "components": {
      "BoxCollider": {"center": [0, 0.8, 0], "size": [2, 1.6, 4]}, "Body": {"kinematic": true, "mass": 1200}},
      "children": [{"name": "Bumper", "position": [0, 0.5, 2.1],
                    "components": {"BoxCollider": {"size": [2, 0.4, 0.2]}}}]})");
    ram.SetPosition(at.position() + from);
    return ram;
  }
  void Roll(Object& ram, Vec3 velocity, float seconds) {
    // The step is scaled by the frame's time, so the ram covers velocity times seconds at any
    // frame rate. This takes over the driver's one onFrame slot and empties it afterwards, so a
    // caller cannot watch something of its own during a roll.
    driver().onFrame = [&ram, velocity] { ram.SetPosition(ram.position() + velocity * Time::delta()); };
    Run(seconds);
    driver().onFrame = nullptr;
  }
};

TEST_F(StreetProps, TheCarSendsADrumFlyingTakesTheJumpCoinsAndIsNoticedAtTheCemetery) {
  StartOnFoot();
  const Object& drum = Named("Barrel_Park_1");
  const Vec3 standing = drum.position();
  Object& ram = Ram(drum, {0, 0, -5});
  float highest = 0;
  // The ram starts 5 behind the drum and its bumper reaches 2.2 ahead of its middle, which leaves
  // 2.8 less the drum's own radius: contact comes within about 0.23 s. The whole roll covers 12 *
  // 0.6 = 7.2, well through the drum.
  Roll(ram, {0, 0, 12}, 0.6f);
  // The height can be watched only from here on, since Roll used the same hook. The drum is still
  // in the air then, and the peak is kept because it will have come down again by the end of the
  // run.
  driver().onFrame = [&] { highest = std::max(highest, drum.position().y - standing.y); };
  Run(1.5f);
  driver().onFrame = nullptr;
  EXPECT_GT(highest, 1.5f) << "thrown up, not only pushed";

  // The coins over a jump are for the car: the player on foot walks through them.
  const Ref<Object> first = Named("RampCoin_1_1"), second = Named("RampCoin_1_2");
  Player().SetPosition(second->position() - Vec3(0, 1.2f, 0));
  // The player stands at the second coin and the ram then goes to the first, so each coin meets
  // just one of them. A Ref that still holds means the coin was left alone.
  Run(0.3f);
  EXPECT_TRUE(second);
  ram.SetPosition(first->position() - Vec3(0, 1, 0));
  Run(0.2f);
  EXPECT_FALSE(first);
  EXPECT_EQ(ScoreManager::score, 0) << "worth nothing";

  const triggerCemetery& cemetery = *FindFirst<triggerCemetery>();
  Player().SetPosition(Named("Cemetery_Gate").position());
  Run(0.3f);
  // The gate sees the player on foot first. In the other order the flag would already be set by
  // the ram and would prove nothing about him.
  EXPECT_FALSE(cemetery.doOnce);
  ram.SetPosition(Named("Cemetery_Gate").position());
  Run(0.3f);
  EXPECT_TRUE(cemetery.doOnce);
}

TEST_F(StreetProps, RoadWorksBlinkInTurnAndTheCameraDropsSmallThingsFarOff) {
  StartOnFoot();
  const Object& left = Named("RoadWorks_Park/flare_image_left_road");
  const Object& right = Named("RoadWorks_Park/flare_image_right_road");
  for (int blink = 0; blink < 4; ++blink) {
    // Exactly one lamp is lit at a time, and a quarter of a second must always bring the change. A
    // longer run could hide two changes as none.
    EXPECT_NE(left.active(), right.active());
    const bool wasLeft = left.active();
    Run(0.25f);
    EXPECT_NE(left.active(), wasLeft) << blink;
  }
  const Camera& camera = *Named("Cam_Moto").Get<Camera>();
  const struct {
    std::string_view layer;
    float distance;
  } cases[] = {{"Pickup", 100},    {"SmallProps", 80}, {"HideInMap", 100}, {"Props", 130},
               {"Civilians", 130}, {"Details", 40},    {"UI", 180},        {"Default", 0}};
  for (const auto& [layer, distance] : cases) {
    EXPECT_EQ(camera.layerCullDistances[Layers::Index(layer)], distance) << layer;
  }
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

TEST_F(Civilians, AWalkerWithOnePointOrNoneAndAManWithNothingToSayStayQuiet) {
  StartEmpty();
  // Alone has a single point to go to and Nowhere has no list at all, the two counts at which
  // choosing a next index can go wrong by dividing by zero or reading past the end. No object is
  // given a position, so the Visitor stands inside the spheres of both Mute and Talker from the
  // start.
  Spawn(R"([{"name": "P0"},
    {"name": "Alone", "components": {"Animator": {"machine": "machines/civilian"}, "NavAgent": {},
     "CivilMovement": {"isPatrol": true, "_points": [{"targetPoint": "P0", "pauseTime": 1}]}}},
    {"name": "Nowhere", "components": {"Animator": {"machine": "machines/civilian"}, "NavAgent": {}, "CivilMovement": {"isPatrol": true}}},
    {"name": "Mute", "components": {"AudioSource": {}, "SphereCollider": {"radius": 3, "trigger": true}, "NPCRandomSounds": {"clips": []}}},
    {"name": "Talker", "components": {"AudioSource": {}, "SphereCollider": {"radius": 3, "trigger": true},
                                      "NPCRandomSounds": {"clips": ["speech/civilian_male_1"]}}},
    {"name": "Visitor", "tag": "Player", "components": {"SphereCollider": {"radius": 0.5}, "Body": {"kinematic": true}}}])");
  for (const std::string_view name : {"Alone", "Nowhere"}) {
    CivilMovement& walker = *Named(name).Get<CivilMovement>();
    for (int leg = 0; leg < 4; ++leg) walker.GotoNextPoint();
  }
  Run(10);  // any fault is logged, and fails the test
  // ElementsAre wants the whole list, so a third remark within the 10 s, or any other sound, would
  // fail as surely as a missing one.
  EXPECT_THAT(Events("sounds"), testing::ElementsAre("speech/civilian_male_1", "speech/civilian_male_1"))
      << "after 1 s and 8 s; the mute one says nothing";
}

}  // namespace
}  // namespace rb

namespace rb {
namespace {

class Weather : public GameTest {
 protected:
  static float Sun() { return Named("Weather/sunObj/dirLight").Get<Light>()->intensity; }
  static float SunPitch() { return Named("Weather/sunObj/dirLight").localEulerAngles().x; }
};

TEST_F(Weather, EachSceneLightsTheSavedChoiceTheFirstOfTwoOrNightOnAFreshInstall) {
  // The second case saves sunset and night and expects the same 0.006, 1 and 19 as the fresh
  // install above it. Night therefore wins over sunset although it is written after it: the game's
  // own order decides, not that of the prefs.
  const struct {
    std::string scene, prefs;
    float fog, sun, pitch;
  } cases[] = {
      {"A_MainMap", "{}", 0.006f, 1, 19},
      {"A_MainMap", R"({"Weather_Sunset": "ws", "Weather_Night": "wn"})", 0.006f, 1, 19},
      {"A_MainMap", R"({"Weather_Rain": "wr", "Weather_Sunset": "ws"})", 0.005f, 1.51f, 18.18f},
      {"A_MainMap", R"({"Weather_Day": "wd"})", 0.003f, 1.3f, 53.7f},
      {"Desert", R"({"Weather_Day": "wd", "Demolishion_Gameplay": "dm"})", 0.004f, 1.3f, 53.7f},
      {"Desert", R"({"Weather_Sunset": "ws", "Demolishion_Gameplay": "dm"})", 0.005f, 4.36f, 4},
      {"Garage", R"({"Weather_Sunset": "ws"})", 0.005f, 1.51f, 5.6f},
  };
  for (const auto& [scene, prefs, fog, sun, pitch] : cases) {
    SCOPED_TRACE(scene + " " + prefs);
    Quit();
    // A choice left over from the case before would be a second saved weather, and could win over
    // the one under test.
    std::filesystem::remove_all(dataFolder());
    Start(scene, prefs);
    Run(0.5f);
    EXPECT_NEAR(Atmosphere::Get().fogDensity, fog, 1e-5f);
    EXPECT_NEAR(Sun(), sun, 1e-4f);
    EXPECT_NEAR(SunPitch(), pitch, 0.01f);
  }
  // The last case had sunset saved, so the default must not have been written beside it. The start
  // below, with nothing saved at all, is the one that writes night.
  EXPECT_FALSE(Prefs::Has("Weather_Night")) << "only a missing choice is saved";
  Quit();
  std::filesystem::remove_all(dataFolder());
  Start("A_MainMap");
  EXPECT_EQ(Prefs::GetString("Weather_Night"), "wn");
}

TEST_F(Weather, TheFirstDaylightIsRemarkedOnceAfterTheTutorialAndNeverInAMatchOrTheDark) {
  const struct {
    std::string prefs;
    bool remarked;
  } cases[] = {
      {R"("Weather_Day": "wd", "City_Gameplay": "ci")", false},  // the tutorial is not done
      {R"("Weather_Night": "wn", "City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tp")", false},
      {R"("Weather_Rain": "wr", "City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tp")", false},
      {R"("Weather_Sunset": "ws", "Multiplayer_Gameplay": "mp", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tp")",
       false},
      {R"("Weather_Sunset": "ws", "City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tp")", true},
  };
  // The remarked case has to stay last: the checks after the loop go on in the game it leaves
  // running.
  for (const auto& [prefs, remarked] : cases) {
    SCOPED_TRACE(prefs);
    Quit();
    std::filesystem::remove_all(dataFolder());
    // The prefs are listed without their outer braces. In the format the doubled pairs print one
    // brace each and the middle pair takes the text, which makes it a JSON object again.
    Start("A_MainMap", fmt::format("{{{}}}", prefs));
    Run(0.5f);
    // The key is saved within half a second, well before the dialog itself is looked for, so that
    // is early enough to tell whether the remark is due.
    EXPECT_EQ(Prefs::Has("Daytime_Firsttime"), remarked);
  }
  Run(2);
  EXPECT_TRUE(Named("dialog_daytime").active());
  // It is shown at sunset too, which is no morning.
  const Json ui = Do("ui");
  for (const Json& shown : ui["widgets"].items()) {
    EXPECT_THAT(shown["text"].AsString(),
                testing::Not(testing::AnyOf(testing::HasSubstr("MORNING"), testing::HasSubstr("sun is up"))));
  }
  // Nothing is cleared and no prefs are given, so the saved key alone keeps the dialog away. The
  // wait is as long as the one that brought it up before.
  Start("A_MainMap");
  Run(2.5f);
  EXPECT_FALSE(Named("dialog_daytime").active()) << "once is enough";
}

TEST_F(Weather, TheFirstDaylightIsRemarkedAfterThePauseMenuNotUnderIt) {
  Start("A_MainMap", R"({"Weather_Day": "wd", "City_Gameplay": "ci", "Plane_Crash_Done": "pcdone",
                         "Tutorial_Passed": "tp"})");
  Run(0.5f);
  Do("back");
  // Four seconds are longer than the 2.5 s in which the remark appears when nothing is in the way,
  // so a dialog that ignored the menu would be up by now.
  Run(4);
  EXPECT_FALSE(Named("dialog_daytime").active());
  Do("back");
  ASSERT_TRUE(RunUntil([] { return Named("dialog_daytime").active(); }, 2));
}

TEST_F(Weather, RainThundersOnceAPeriodHoweverOftenItsLightIsSetAgain) {
  const struct {
    std::string scene, prefs;
    std::function<void()> again;
  } cases[] = {
      // The world reset of two deaths in the street.
      {"A_MainMap",
       R"({"Weather_Rain": "wr", "City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tp"})",
       [] {
         weatherController::Instance->Set_Light_Default();
         weatherController::Instance->Set_Light_Default();
       }},
      // The rain button pressed again.
      {"Garage", R"({"Weather_Rain": "wr"})", [] { weatherController::Instance->W_Rain(); }},
  };
  for (const auto& [scene, prefs, again] : cases) {
    SCOPED_TRACE(scene);
    Quit();
    std::filesystem::remove_all(dataFolder());
    Start(scene, prefs);
    Run(0.5f);
    again();
    // Whatever sounded during the start is dropped, so the count below covers only the 19 s after
    // the light was set again. If each setting started a thunder timer of its own, more than one
    // clap would fall into that time.
    Events("sounds");
    Run(19);  // within the first period of the shortest, the menu's 20 s
    const std::vector<std::string> sounds = Events("sounds");
    EXPECT_EQ(
        std::ranges::count_if(sounds, [](const std::string& sound) { return sound.starts_with("world/thunder"); }), 1);
  }
}

using StoryMusic = GameTest;

TEST_F(StoryMusic, TheChurchsPieceStopsAsHeLeavesAndTheHospitalsNeverRestartsOrOutlivesTheScientist) {
  Start("A_MainMap", R"({"City_Gameplay": "ci", "Plane_Crash_Done": "pcdone", "Tutorial_Passed": "tp"})");
  musicManager& music = *musicManager::Instance;
  const AudioSource& source = *music.Get<AudioSource>();
  music.Audio_Music_UnlockedHospital();
  EXPECT_EQ(source.clip().name(), "music/story/hospital");
  Run(2);
  const float playedFor = source.time();
  music.Audio_Music_UnlockedHospital();
  // Asking for the piece that is already playing must leave its position at about 2 s; starting it
  // anew would put it back near 0.
  EXPECT_NEAR(source.time(), playedFor, 0.05f) << "not from the start again";

  Destroy(Named("CityZombies"));
  Do("place Road_Church");
  Run(1);
  Do("goto Cylinder_Church 120");
  EXPECT_EQ(source.clip().name(), "music/story/church");
  Run(1.5f);
  Do("goto Exit_Church 120");
  // The piece is still heard as he steps out and must be silent 1.7 s later, so it is ended after
  // the exit and not cut off by it.
  EXPECT_TRUE(source.isPlaying());
  Run(1.7f);
  EXPECT_FALSE(source.isPlaying());

  // The key is set while the game runs, so the request has to look it up each time it is made.
  // Nothing is playing at this point, and the call must leave it so.
  Prefs::SetString("Scientist_Killed", "sk");
  music.Audio_Music_UnlockedHospital();
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace rb
