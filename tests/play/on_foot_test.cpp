/*
 * Plays the game on foot: walking, jumping, aiming, shooting, hazards, the camera and the controls
 * panel. Key presses, mouse moves and taps go in through the driver, time is run forward, and the
 * results are read from the player's components, from dummies placed before him and from the list
 * of sounds played. StartOnFoot or StartArmed opens a session, and tests that compare settings
 * open one for each. What must hold throughout is sampled from the driver's onFrame hook, which
 * has to be cleared before the locals it captures go out of scope.
 */
#include "support/on_foot_test.h"

#include "core/hub/hub_controls.h"
#include "core/hub/hub_pause.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/weapons/player_shooting.h"
#include "core/weapons/throw_granade.h"
#include "garage/weapons/weapons_selector.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/line.h"
#include "platform/render/particles.h"
#include "platform/storage/prefs.h"
#include "platform/ui/rect.h"
#include "vehicles/camera/vehicle_camera.h"

namespace rb {
namespace {

// The two layouts differ in JoystickMode alone. They are fragments of JSON members, ready to hand
// to StartOnFoot or StartArmed as extra prefs.
constexpr std::string_view kSwipeLayout = R"("JoystickMode": 1, "JumpMode": 1)";
constexpr std::string_view kStickLayout = R"("JoystickMode": 0, "JumpMode": 1)";

class OnFoot : public OnFootTest {
 protected:
  // The release is sent without running any time after it, so a caller who needs its effect has to
  // run on.
  void Press(std::string_view key, float seconds) {
    Do(fmt::format("key '{}' down", key));
    Run(seconds);
    Do(fmt::format("key '{}' up", key));
  }
  static float Yaw() { return DeltaAngle(0, Player().eulerAngles().y); }
};

TEST_F(OnFoot, KeysWalkAndTheMouseTurnsEvenly) {
  StartOnFoot();
  const Vec3 start = Player().position();
  Press("W", 1);
  // Lets him come to a stop before he is measured: one second of walking covers 6 units, give or
  // take 0.3.
  Run(0.2f);
  EXPECT_NEAR(Player().position().z - start.z, 6, 0.3f);

  Do("mouse 200 0");
  Run(0.1f);
  const float turn = Yaw();
  EXPECT_GT(turn, 15);
  // The same again though the camera has not caught up, and whether the hand moves up or down.
  const float tilt = VehicleCamera::Instance->Angle;
  Do("mouse 200 -100");
  Run(0.1f);
  // Two equal sideways moves must give exactly twice the turn. A turn scaled by the camera's lag,
  // or by the whole length of the slanted second move, would miss this.
  EXPECT_NEAR(Yaw(), 2 * turn, 0.1f);
  EXPECT_NE(VehicleCamera::Instance->Angle, tilt);
}

TEST_F(OnFoot, ADragTiltsTheViewWithinItsLimitsAndInversionTurnsItRound) {
  float firstTilt[2];
  for (const bool inverted : {false, true}) {
    SCOPED_TRACE(inverted ? "inverted" : "as it comes");
    StartOnFoot(kSwipeLayout);
    mapManager::Instance->controls->InvertAxis(inverted);
    // A reference into the live camera, so each read sees the current tilt and writing 0 levels
    // it. It is taken anew in each pass because the session has been started again.
    float& angle = VehicleCamera::Instance->Angle;
    angle = 0;
    Do("mouse 0 -10");
    Run(0.1f);
    firstTilt[inverted] = angle;
    EXPECT_NE(angle, 0);
    // Four drags of 400 each way are more than enough to reach a limit. The tilt must stay between
    // -30 and 20 all along and end exactly on one of them; which one depends on the inversion, so
    // either is accepted.
    for (const int drag : {-400, 400}) {
      for (int i = 0; i < 4; ++i) {
        Do(fmt::format("mouse 0 {}", drag));
        Run(0.1f);
        EXPECT_TRUE(angle >= -30 && angle <= 20) << angle;
      }
      EXPECT_TRUE(angle == -30 || angle == 20) << angle;
    }
  }
  // Tilts of opposite sign have a negative product, so this holds whichever way the view moves
  // without inversion.
  EXPECT_LT(firstTilt[0] * firstTilt[1], 0) << "the same drag tilts the other way";
}

TEST_F(OnFoot, HeJumpsTwiceAndAgainOnlyAfterLanding) {
  StartOnFoot();
  const float ground = Player().position().y;
  float highest = 0;
  // Tracks the peak frame by frame, since the top of a jump would slip between the longer runs.
  driver().onFrame = [&] { highest = std::max(highest, Player().position().y - ground); };
  for (int round = 0; round < 2; ++round) {
    highest = 0;
    // Three presses for two jumps: the third comes in the air and must add nothing to the peak of
    // about 6.5. The second round shows that landing gives both jumps back.
    for (int press = 0; press < 3; ++press) {
      Press("Space", 0.1f);
      Run(0.7f);
    }
    Run(2);
    EXPECT_NEAR(highest, 6.5f, 0.4f);
  }
  driver().onFrame = nullptr;
}

// Below half his height he jumps only from the ground, so a second press as he leaves it is lost and the jump in the
// air is still his.
TEST_F(OnFoot, ASecondPressJustAfterTakingOffIsNoJump) {
  StartOnFoot();
  const float ground = Player().position().y;
  // The rule is about height above low ground, so the test holds only if he starts there.
  ASSERT_LT(ground, 0.5f);
  float highest = 0;
  driver().onFrame = [&] { highest = std::max(highest, Player().position().y - ground); };
  // The second press falls within a tenth of a second of the first, when he has barely left the
  // ground. If it used up the jump in the air, the later press would do nothing and the peak would
  // stay short of 6.5.
  Press("Space", 0.04f);
  Press("Space", 0.04f);
  Run(0.7f);
  Press("Space", 0.1f);
  Run(2);
  EXPECT_NEAR(highest, 6.5f, 0.4f);
  driver().onFrame = nullptr;
}

// The foot of the hospital's ramp, which rises 4 over 36 to the north, is low ground that he walks on at a slant.
TEST_F(OnFoot, HeJumpsWalkingUpOrDownALowSlope) {
  StartOnFoot();
  // The first case starts near the foot and walks north, up the ramp; the second starts 2 up and
  // comes down it, facing 180.
  for (const auto& [from, yaw] : {std::pair{Vec3(450, 0.3f, 629), 0}, {Vec3(450, 2, 645), 180}}) {
    SCOPED_TRACE(yaw);
    Do(fmt::format("place {} {} {} {}", from.x, from.y, from.z, yaw));
    Run(1);
    Do("key W down");
    // He presses jump on the slope itself, between 0.3 and 0.7 up, where the ground still counts
    // as low.
    ASSERT_TRUE(RunUntil([] { return Player().position().y > 0.3f && Player().position().y < 0.7f; }, 3));
    float highest = 0;
    driver().onFrame = [&] { highest = std::max(highest, Player().position().y); };
    Press("Space", 0.05f);
    Run(0.5f);
    Do("key W up");
    driver().onFrame = nullptr;
    // Only a jump gets him there. At 6 units a second on a rise of 1 in 9, walking on for about
    // half a second adds less than 0.4 to the 0.7 he may have started from.
    EXPECT_GT(highest, 2.5f);
    Run(1.5f);
  }
}

TEST_F(OnFoot, EveryWeaponHitsWhatItIsAimedAtInBothLayouts) {
  struct Case {
    int weapon;
    float distance;
    std::string sound;
  };
  // Each weapon gets a distance within its own reach, from 1.2 for the water gun to 18 for the
  // longer guns, and the sound that proves it was used.
  const Case cases[] = {{1, 2.6f, "pipe_hit"}, {2, 18, "smg"},         {3, 12, "revolver"}, {4, 4, "shotgun"},
                        {5, 18, "rifle"},      {6, 15, "rpg"},         {7, 18, "minigun"},  {8, 9, "flamethrower"},
                        {9, 14, "ignite"},     {10, 1.2f, "watergun"}, {11, 9, "acidgun"}};
  for (const std::string_view layout : {kSwipeLayout, kStickLayout}) {
    for (const auto& [weapon, distance, sound] : cases) {
      SCOPED_TRACE(fmt::format("weapon {}, {}", weapon, layout));
      StartArmed(weapon, 5, layout);
      // The target stands 70 degrees off to the right of where he faces, so he has to turn and
      // aim. Its 10000 health lets it outlast the strongest weapon.
      const Dummy& target = AddDummy(Euler(0, 70, 0) * kForward * distance, 10000);
      Do("fight 7");
      Run(3);

      // Comparing the two conditions checks both directions: the water gun must do no damage at
      // all, and the others must do some.
      EXPECT_EQ(target.lost() > 0, weapon != weapons::kWaterGun);
      EXPECT_EQ(PlayerShooting::Instance->ammo(weapon), 0);
      // The thrower of rockets and flames must come out unhurt at these distances.
      EXPECT_EQ(PlayerHealth::Instance->currentHealth, 100);
      EXPECT_GT(std::ranges::count(Events("sounds"), "weapons/" + sound), 0);
    }
  }
}

// Each pellet turns from the one before it, by up to 8 degrees up or down and sideways: a quarter of them into each
// quarter. Held fire in swipe aiming starts to spread after 1.5 s, by 1.5 degrees a second for the submachine gun, up
// to 2 degrees either way.
TEST_F(OnFoot, PelletsFanIntoTheFourQuartersAndHeldFireSpreadsOnlyLate) {
  // Inactive lines are included, so tracers that are not showing at the moment are found too.
  const auto tracers = [](int weapon) {
    return Named(fmt::format("Weapon_{}", weapon)).GetAllInChildren<Line>(Inactive::kInclude);
  };
  const auto heading = [](const Line& tracer) { return Normalized(tracer.points[1] - Named("Aim").position()); };

  StartArmed(weapons::kShotgun, 1, kSwipeLayout);
  Do("hold name:shootToggle");
  Run(0.1f);
  Do("release name:shootToggle");
  const std::vector<Ref<Line>> pellets = tracers(weapons::kShotgun);
  ASSERT_EQ(pellets.size(), 8u);
  Vec3 before = kForward;  // the player faces north
  for (size_t i = 0; i < pellets.size(); ++i) {
    // The turn up or down keeps the sideways part of the heading, and the turn sideways keeps the height.
    const Vec3 after = heading(*pellets[i]);
    // The heading between the two turns, rebuilt from both ends. The sideways part is still the
    // old one, the height is already the new one, and the forward part follows from a length of 1.
    const Vec3 tilted(before.x, after.y, std::sqrt(1 - before.x * before.x - after.y * after.y));
    const float up = Degrees(std::atan2(tilted.y, tilted.z) - std::atan2(before.y, before.z));
    const float right = Degrees(std::atan2(after.x, after.z) - std::atan2(tilted.x, tilted.z));
    // Pellets 0 and 1 go down and right, 2 and 3 down and left, 4 and 5 up and right, 6 and 7 up
    // and left.
    const bool downwards = i < 4, rightwards = i % 4 < 2;  // a turn the positive way about the right axis tips it down
    EXPECT_GE(downwards ? -up : up, -0.01f) << i;
    EXPECT_LE(std::abs(up), 8.01f) << i;
    EXPECT_GE(rightwards ? right : -right, -0.01f) << i;
    EXPECT_LE(std::abs(right), 8.01f) << i;
    // The turns add up from pellet to pellet, so each is measured from the one before. Measured
    // from the aim, the fourth could be up to 32 degrees down and still be right.
    before = after;
  }

  StartArmed(weapons::kSubmachineGun, 100, kSwipeLayout);
  const Line& tracer = *tracers(weapons::kSubmachineGun).at(0);
  std::vector<std::pair<double, float>> shots;  // seconds after the first, degrees off the aim
  int ammo = 100;
  driver().onFrame = [&] {
    // A shot is recognised by the change in ammunition. The exchange stores the new count in the
    // same step, so one shot is noted once and frames without one are passed over.
    if (std::exchange(ammo, PlayerShooting::Instance->ammoCurrent) == ammo) return;
    const double since = shots.empty() ? 0 : Time::now() - shots.front().first;
    // The first entry holds the absolute time, from which the later ones count their seconds, so
    // it has to be set to 0 before the limits are applied. The cap at 1 keeps a rounding error
    // from making acos return no number.
    shots.emplace_back(shots.empty() ? Time::now() : since, Degrees(std::acos(std::min(1.f, heading(tracer).z))));
  };
  Do("hold name:shootToggle");
  Run(3.5f);
  Do("release name:shootToggle");
  driver().onFrame = nullptr;
  ASSERT_GT(shots.size(), 30u);
  shots.front().first = 0;
  float widest = 0;
  for (const auto& [since, off] : shots) {
    // Spread in both directions at once reaches the square root of 2 times that in one. By 2 s the
    // half second of spreading gives 0.75 degrees each way, about 1.11 with the margin; at the
    // full 2 degrees it is about 2.88.
    const float most = since < 1.45   ? 0.01f
                       : since < 1.95 ? 0.75f * std::sqrt(2.f) + 0.05f
                                      : 2 * std::sqrt(2.f) + 0.05f;
    EXPECT_LT(off, most) << since;
    // The spread reaches its full 2 degrees some 1.33 s after it begins, at about 2.83, so these
    // shots come at its widest.
    if (since > 2.9) widest = std::max(widest, off);
  }
  // The limits above would also pass a gun that never spread. This asks that late shots really
  // stray, to about the most that was allowed before 1.95 s.
  EXPECT_GT(widest, 1.1f);
}

// The remote value for the submachine gun counts only in a match, and the one for the pipe only outside.
TEST_F(OnFoot, AMatchDealsItsOwnDamageAndEachRemoteValueCountsOnlyWhereItBelongs) {
  constexpr std::string_view kRemote = R"("RCONF_MULTIPLAYER_UZI_DPS": "7", "RCONF_PIPE_DAMAGE": "35")";
  const auto expect = [](std::vector<std::pair<int, float>> damage) {
    for (const auto& [weapon, dealt] : damage) EXPECT_EQ(PlayerShooting::Instance->damageOf(weapon), dealt) << weapon;
  };
  StartArmed(weapons::kSubmachineGun, 1, kRemote);
  expect({{weapons::kPipe, 35}, {weapons::kGrenade, 100}});
  const Dummy& target = AddDummy({0, 0, 10});
  Press("Mouse Left", 0.2f);
  // One round at its usual 20. The remote value of 7 is set in this session too, and must not
  // count outside a match.
  EXPECT_EQ(target.lost(), 20);

  StartArmed(weapons::kSubmachineGun, 1, R"("Multiplayer_Gameplay": "mu")");
  expect({{weapons::kSubmachineGun, 5},
          {weapons::kPipe, 25},
          {weapons::kShotgun, 22},
          {weapons::kGrenade, 50},
          {weapons::kAcidGun, 35}});
  StartArmed(weapons::kSubmachineGun, 1, fmt::format(R"("Multiplayer_Gameplay": "mu", {})", kRemote));
  // The same remote values inside a match: the submachine gun takes its 7, and the pipe keeps the
  // match's 25 instead of the remote 35.
  expect({{weapons::kSubmachineGun, 7}, {weapons::kPipe, 25}});
}

TEST_F(OnFoot, ShotsPassTriggersStopAtWallsAndHitAtPointBlank) {
  StartArmed(weapons::kRevolver, 3);
  const auto shoot = [&] {
    Press("Mouse Left", 0.1f);
    Run(0.6f);
  };
  const Dummy& far = AddDummy({0, 0, 10});
  // A trigger halfway to the dummy. The shot must go through and cost it 10.
  const Ref<Object> screen = Spawn(R"({"components": {"BoxCollider": {"size": [4, 6, 1], "trigger": true}}})");
  screen->SetPosition(Player().position() + kForward * 5.f);
  shoot();
  EXPECT_EQ(far.lost(), 10);

  // A solid box in the very same place. The loss stays at 10, so the second shot stopped there.
  Spawn(R"({"components": {"BoxCollider": {"size": [4, 6, 1]}}})")->SetPosition(screen->position());
  shoot();
  EXPECT_EQ(far.lost(), 10);

  // Nearer than the wall and almost touching him, where a shot that began too far out in front
  // would miss.
  const Dummy& near = AddDummy({0, 0, 1.1f});
  shoot();
  EXPECT_EQ(near.lost(), 10);

  Events("sounds");
  // The three rounds are spent by now. Holding the trigger for a whole second must click once, not
  // over and over, and do no harm.
  Press("Mouse Left", 1);
  EXPECT_EQ(near.lost(), 10);
  EXPECT_EQ(std::ranges::count(Events("sounds"), "weapons/empty"), 1);
}

// A reward that arms him again, as a random offer's does, comes between two saves: what he fired stays fired.
TEST_F(OnFoot, ArmingHimAgainKeepsWhatHeFiredSinceTheLastSave) {
  StartArmed(weapons::kSubmachineGun, 50);
  Press("Mouse Left", 0.5f);
  const int left = PlayerShooting::Instance->ammoCurrent;
  ASSERT_LT(left, 50);
  // Called before anything is saved, while the stored count is still the old one. Loading that
  // again would hand him back the rounds he has fired.
  weaponsSelector::Instance->Weapons_Activator();
  EXPECT_EQ(PlayerShooting::Instance->ammoCurrent, left);
  PlayerShooting::Instance->SaveAmmoStats();
  EXPECT_EQ(Prefs::GetInt("Ammo_TMPSMG"), left);
}

// A zombie or a bot shows its own hit; a wall or a zombie truck, which show nothing of their own, spark where struck.
TEST_F(OnFoot, AShotSparksWhereItStrikesAnythingButAFigure) {
  StartArmed(weapons::kRevolver, 5);
  Object& impact = Named("Impact");
  const std::vector<std::pair<std::string_view, bool>> cases{
      {"wall", true}, {"enemies/gun_truck", true}, {"zombie", false}};
  for (const auto& [target, sparks] : cases) {
    SCOPED_TRACE(target);
    Ref<Object> struck;
    if (target == "wall") {
      struck = Spawn(R"({"components": {"BoxCollider": {"size": [4, 6, 1], "center": [0, 3, 0]}}})");
      struck->SetPosition(Player().position() + kForward * 8.f);
    } else if (target == "zombie") {
      struck = AddDummy({0, 0, 8}).object();
    } else {
      struck = AddPrefab(target, {0, 0, 10});
      struck->SetRotation(LookRotation(-kForward));  // its grille to him, not the gunner on its back
    }
    Run(0.1f);
    // The one impact object is moved from shot to shot. Sent away first, it cannot pass by lying
    // where the last case left it.
    impact.SetPosition(Vec3(0));
    Press("Mouse Left", 0.1f);
    EXPECT_EQ(Distance(impact.position(), struck->position()) < 4, sparks);
    // Cleared away so that it does not stop the next case's shot.
    Destroy(struck);
    Run(0.5f);
  }
}

TEST_F(OnFoot, TheCrosshairSitsOnTheTargetAndLeavesWithIt) {
  StartArmed(weapons::kSubmachineGun, 50);
  const Dummy& target = AddDummy({0, 0, 10});
  Run(0.1f);
  ASSERT_TRUE(Named("Crosshair").active());
  // The point 1.25 above the dummy's feet, projected to the screen, is where the crosshair should
  // sit, to within 10 pixels.
  const Vec2 chest = Camera::Main()->WorldToScreen(target.position() + kUp * 1.25f);
  EXPECT_LT(glm::distance(Named("Crosshair").Get<Rect>()->screenPosition(), chest), 10);
  // The same sideways move turns him by more than 15 degrees in the first test, which takes the
  // aim well off the target.
  Do("mouse 200 0");
  Run(0.1f);
  EXPECT_FALSE(Named("Crosshair").active());
}

TEST_F(OnFoot, OneSwingOfThePipeRunsOnToItsHitAndNoFurther) {
  StartArmed(weapons::kPipe, 0, R"("RCONF_PIPE_DAMAGE": "35")");
  const Dummy& target = AddDummy({0, 0, 2.8f});
  Press("Mouse Left", 0.05f);
  // The key was down for only 0.05 s, so the swing has to finish by itself. Three seconds leave
  // time for a second swing, which would show as 70 instead of 35.
  Run(3);
  EXPECT_EQ(target.lost(), 35);
}

TEST_F(OnFoot, ThePipeStrikesNothingThroughAThinWall) {
  for (const std::string_view tag : {"ZombieTag", "Bot"}) {
    SCOPED_TRACE(tag);
    StartArmed(weapons::kPipe, 0, R"("RCONF_PIPE_DAMAGE": "35")");
    const Dummy& target = AddDummy({0, 0, 2.8f}, 1000, tag);
    // The wall is 0.2 thick and stands 1.9 ahead, between him and the target. At the same 2.8 the
    // pipe does hit in the test above, so the wall alone makes the difference.
    Spawn(R"({"components": {"BoxCollider": {"size": [4, 6, 0.2]}}})")
        ->SetPosition(Player().position() + kForward * 1.9f);
    Events("sounds");
    Press("Mouse Left", 0.05f);
    Run(3);
    EXPECT_EQ(target.lost(), 0);
    EXPECT_EQ(std::ranges::count(Events("sounds"), "weapons/pipe_hit"), 0);
  }
}

TEST_F(OnFoot, ATownsmanShotOrStruckFlinchesRunsOffAndThenGoesBackToHisWay) {
  for (const auto& [weapon, distance] : {std::pair{weapons::kRevolver, 6.0f}, {weapons::kPipe, 2.8f}}) {
    SCOPED_TRACE(weapon);
    StartArmed(weapon, 3);
    Object& townsman = AddPrefab("places/civilian", {0, 0, distance}, R"({"wander": 0.5})");
    Run(0.5f);
    const Vec3 stood = townsman.position();
    Press("Mouse Left", 0.1f);
    // The flinch plays on animation layer 1, and has to start within a second of the hit.
    ASSERT_TRUE(RunUntil([&] { return townsman.Get<Animator>()->IsInState("Hurt", 1); }, 1));
    Run(2);
    EXPECT_GT(townsman.position().z - stood.z, 4) << "away from the player";
    Run(3);
    // Back at walking pace after about 5 seconds, so neither the flight nor the higher speed
    // lasts.
    EXPECT_NEAR(townsman.Get<NavAgent>()->speed, 1.5f, 0.01f) << "walking again";
  }
}

TEST_F(OnFoot, ATownsmanNearAGrenadesBlastFlinchesAndRunsFromIt) {
  StartArmed(weapons::kGrenade, 1);
  // The wall stops the grenade 6 ahead, so it goes off near the townsman, who stands 4 to the
  // right of its path.
  Spawn(R"({"components": {"BoxCollider": {"size": [20, 20, 1]}}})")->SetPosition(Player().position() + kForward * 6.f);
  Object& townsman = AddPrefab("places/civilian", {4, 0, 4}, R"({"wander": 0.5})");
  Run(0.5f);
  const Vec3 stood = townsman.position();
  Press("Mouse Left", 1.2f);
  ASSERT_EQ(PlayerShooting::Instance->ammoCurrent, 0);
  ASSERT_TRUE(RunUntil([&] { return townsman.Get<Animator>()->IsInState("Hurt", 1); }, 5));
  Run(2);
  EXPECT_GT(townsman.position().x - stood.x, 4) << "away from the blast";
}

TEST_F(OnFoot, AGrenadesFuseWaitsOutThePauseAndItsBlastHurtsTheThrower) {
  StartArmed(weapons::kGrenade, 1);
  Spawn(R"({"components": {"BoxCollider": {"size": [20, 20, 1]}}})")->SetPosition(Player().position() + kForward * 6.f);
  Press("Mouse Left", 1.2f);
  ASSERT_EQ(PlayerShooting::Instance->ammoCurrent, 0);
  mapManager::Instance->pause->Pause();
  // Five seconds is longer than the fuse, which burns down within the 3 seconds run after the
  // pause. Had it gone on under the menu, his health would have dropped here.
  Run(5);
  EXPECT_EQ(PlayerHealth::Instance->currentHealth, 100);
  mapManager::Instance->pause->Resume();
  Run(3);
  EXPECT_LT(PlayerHealth::Instance->currentHealth, 100);
}

TEST_F(OnFoot, AGrenadeLitAsHeDiesGoesOutInHisHand) {
  StartArmed(weapons::kGrenade, 1);
  Press("Mouse Left", 0.15f);  // lit, and not yet thrown
  const Object& grenade = throwGranade::Instance->object();
  ASSERT_TRUE(grenade.Get<AudioSource>()->isPlaying());
  PlayerHealth::Instance->TakeDamage(100, "ZombieTag", nullptr, "", Vec3(0), false);
  Run(1);
  // A grenade that never left his hand is not spent. Its sound and its sparks have to stop as
  // well, since no throw follows to end them.
  EXPECT_EQ(PlayerShooting::Instance->ammoCurrent, 1);
  EXPECT_FALSE(grenade.Get<AudioSource>()->isPlaying());
  EXPECT_FALSE(grenade.Find("Fuse")->Get<Particles>()->emitting());
}

TEST_F(OnFoot, HazardsHurtOnTimeAndAFallEndsAboveGround) {
  StartOnFoot();
  const PlayerHealth& health = *PlayerHealth::Instance;
  AddPrefab("hazards/c4", {0, 0, 3});
  Press("W", 2);
  EXPECT_EQ(health.currentHealth, 75);

  Do("place RadiationZone_1");
  // Four seconds is too short for a dose and the 5.2 below is just long enough for one, so only
  // the second stay costs him 10.
  Run(4);
  Do("place Arena_1");
  Run(3);
  EXPECT_EQ(health.currentHealth, 75);
  Do("place RadiationZone_1");
  Run(5.2f);
  EXPECT_EQ(health.currentHealth, 65);

  const Vec3 pitch = Named("Arena_1").position();
  // Twenty below the pitch, where there is no ground to land on. He must be lifted back and come
  // to rest at its height.
  Do(fmt::format("place {} -20 {}", pitch.x, pitch.z));
  Run(6);
  EXPECT_NEAR(Player().position().y, pitch.y, 0.2f);

  // Fallen through a sea cliff's top, the lift leaves him inside the cliff, where he would fall again for good.
  const Vec3 street = Named("Centre_Suburb").position();
  // Looks straight down from 200 up for the top of the cliff, passing over triggers so that only
  // solid ground counts.
  const std::optional<RayHit> top = Raycast({-7, 200, street.z}, -kUp, kInfinity, LayerMask::All(), Triggers::kIgnore);
  ASSERT_TRUE(top && top->point.y > 20);
  // Thirty below the top puts him inside the cliff. Two heights taken 3 seconds apart then tell
  // standing from falling on.
  Do(fmt::format("place -7 {} {}", top->point.y - 30, street.z));
  Run(15);
  const float landed = Player().position().y;
  Run(3);
  EXPECT_GT(landed, -5);
  EXPECT_NEAR(Player().position().y, landed, 0.2f) << "standing";
}

TEST_F(OnFoot, ACoughInRadiationIsHeardOutOverHisNextStep) {
  StartOnFoot();
  PlayerHealth::Instance->Cough_Radioactive();
  Run(0.1f);
  Do("call PlayerMovement.Footsteps_Player");
  Run(0.5f);  // the step is over, and the cough not yet
  // His audio source must still be playing once the step has ended, which shows that the step did
  // not cut the cough off.
  EXPECT_TRUE(Player().Get<AudioSource>()->isPlaying());
}

TEST_F(OnFoot, TheWornSkinDecidesWhetherRadiationHurtsAndWhichVoiceCoughsAndDies) {
  // Skins 8 and 12 lose 10 to a dose and cough, each in its own voice. Skin 7 loses nothing and
  // makes no cough, but still has a voice to die with.
  const struct {
    int skin;
    float healthAfterADose;
    std::string_view cough, death;
  } kCases[] = {
      {8, 90, "people/male_cough", "people/male_death_1"},
      {12, 90, "people/female_cough", "people/female_death_1"},
      {7, 100, "", "people/male_death_1"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.skin);
    // From the second pass on, the earlier session is closed and its prefs deleted, so the skin
    // worn before cannot carry over.
    if (std::filesystem::exists(dataFolder() / "prefs.db")) {
      Quit();
      std::filesystem::remove_all(dataFolder());
    }
    StartOnFoot(fmt::format(R"("Skin_{0}_Unlocked": "sk_{0}", "{0}_choosed": "{0}ch")", c.skin));
    Events("sounds");
    Do("place RadiationZone_1");
    Run(5.2f);
    EXPECT_EQ(PlayerHealth::Instance->currentHealth, c.healthAfterADose);
    std::vector<std::string> coughs;
    std::ranges::copy_if(Events("sounds"), std::back_inserter(coughs),
                         [](const std::string& clip) { return clip.ends_with("_cough"); });
    // The whole list is compared, so a second cough, or one in the wrong voice, fails as surely as
    // a missing one.
    EXPECT_EQ(coughs, c.cough.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.cough)});
    PlayerHealth::Instance->TakeDamage(1000, "ZombieTag", nullptr, {}, Vec3(0), true);
    Run(0.5f);
    EXPECT_EQ(std::ranges::count(Events("sounds"), c.death), 1);
  }
}

TEST_F(OnFoot, TheControlsPanelChangesTheLayoutAtOnce) {
  StartOnFoot();
  Do("back");
  Run(0.5f);
  Do("tap op:Open_Steering_Panel");
  Run(0.5f);
  Do("tap op:InvertAxissOff");
  EXPECT_EQ(mapManager::Instance->invertAxis, -1);
  Do("tap name:LookSpeedSlider");
  EXPECT_NEAR(Prefs::GetFloat("RotateJoy_Speed"), 0.06f, 0.005f);
  Do("tap op:Joystick");
  EXPECT_FALSE(Named("InvertRow").active());
  // activeSelf asks about the button's own switch, which the layout sets, whatever the state of
  // the objects it hangs under.
  EXPECT_TRUE(Named("jumpButton").activeSelf() && Named("shootButton").activeSelf());
  Do("tap op:Jump2Tap");
  EXPECT_FALSE(Named("jumpButton").activeSelf() || Named("jumpToggle").activeSelf());
}

// Backed against a wall, the camera looks on past his head, never into the back of it; in the open it shows him.
TEST_F(OnFoot, BackedAgainstAWallTheCameraLooksPastHisHead) {
  StartOnFoot();
  Run(1);
  const Camera& camera = *Named("Cam_Moto").Get<Camera>();
  const auto head = [&] { return camera.WorldToViewport(Player().position() + kUp * 1.95f); };  // its top
  // In the open the top of his head lies in the lower half of the picture, which shows that the
  // camera has him in view before the wall is brought up.
  ASSERT_GT(head().y, 0);
  ASSERT_LT(head().y, 0.5f);
  Object& wall = *Spawn(R"({"components": {"BoxCollider": {"size": [8, 8, 0.4]}}})");
  // The wall closes in from 3.5 to 1.2 behind him, with a second each time for the camera to
  // settle. The small steps are there to catch a gap at which it would stop just inside his head.
  for (const float gap : {3.5f, 3.0f, 2.8f, 2.6f, 2.4f, 2.2f, 2.0f, 1.2f}) {
    wall.SetPosition(Player().position() - Player().forward() * gap);
    wall.SetRotation(Player().rotation());
    Run(1);
    const Vec3 seen = head();
    // Out of sight below the picture, or far enough off to be seen whole.
    EXPECT_TRUE(seen.y < 0 || seen.z > 1.5f)
        << "wall " << gap << " behind: head at " << seen.y << ", " << seen.z << " off";
  }
}

// Nothing of the pause menu below shows round the controls panel, on a wide screen either, and it all comes back.
TEST_F(OnFoot, TheControlsPanelHidesThePauseMenuBelowIt) {
  // The card's heading and the other games' drawer and tiles.
  constexpr const char* kBelow[] = {"pause_txt", "Fold", "VisitKRQ", "PromoTile0"};
  for (const glm::ivec2 screen : {glm::ivec2(960, 720), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    options.run.screenSize = screen;
    StartOnFoot();
    Do("tap op:pauseMap");
    Run(0.5f);
    // Asks for a fresh list of the widgets on screen at each call, as the menu changes between
    // calls.
    const auto onScreen = [&](std::string_view name) {
      const Json ui = Do("ui");
      for (const Json& widget : ui["widgets"].items()) {
        if (widget["name"].AsString() == name) return true;
      }
      return false;
    };
    // The drawer has to be on screen beforehand, or its absence under the panel would prove
    // nothing.
    ASSERT_TRUE(onScreen("Fold"));
    Do("tap op:Open_Steering_Panel");
    Run(0.5f);
    for (const char* below : kBelow) EXPECT_FALSE(onScreen(below)) << below;
    Do("tap op:Exit_Steering_Panel");
    Run(0.5f);
    for (const char* below : kBelow) EXPECT_TRUE(onScreen(below)) << below;
  }
}

// The weapon button pulses to be noticed, with its arrows: they stay clear of the camera button beside them.
TEST_F(OnFoot, ThePulsingWeaponButtonKeepsItsArrowOffTheCameraButton) {
  for (const glm::ivec2 screen : {glm::ivec2(1280, 720), glm::ivec2(1024, 768)}) {
    options.run.screenSize = screen;
    StartArmed(weapons::kSubmachineGun, 100);
    ASSERT_TRUE(Named("rightButtonFast").active());
    Do("call mapManager:HubHud.Animator_Weaponselect_Enable");
    for (int frame = 0; frame < 42; ++frame) {  // a whole swell and back
      // One frame at a time, since the arrows could touch the camera button only at the height of
      // the swell.
      Run(Driver::kFrame);
      ASSERT_FALSE(Overlap("rightButtonFast", "button_camera_gameui")) << screen.x << "x" << screen.y;
    }
    Do("tap op:Arrow_Right_Fast");
  }
}

TEST_F(OnFoot, HeCanBeWalkedAcrossTownInBothLayouts) {
  for (const std::string_view layout : {kSwipeLayout, kStickLayout}) {
    StartOnFoot(layout);
    Do("place SafeHouse_Respawn");
    Do("goto Journey_4");
    EXPECT_LT(Distance(Player().position(), Named("Journey_4").position()), 1.5f) << layout;
  }
}

}  // namespace
}  // namespace rb
