/*
 * Plays the game's own animation data on a skinned figure and checks what a player would notice:
 * where the hand is, and which state the machine has reached. The hand is a child object following
 * a joint, so its pose can be read without drawing. Tests set parameters and triggers, let frames
 * pass through Run or Move, then compare. State carries over from one step to the next within a
 * test, so the order of the steps matters.
 */
#include "platform/animation/animator.h"
#include "platform/animation/state_machine.h"
#include "platform/render/model_renderer.h"
#include "support/game_test.h"

namespace rb {
namespace {

// The name under which the shooting clip is replaced through Override.
constexpr std::string_view kShootSlot = "Character_SubMachineGun_FullAuto_Shoot";

// The shipped machines and clips, on a real figure.
class FiguresTest : public GameTest {
 protected:
  FiguresTest() { StartEmpty(); }

  void Make(std::string_view machine) {
    figure = Spawn(fmt::format(
        R"({{"components": {{"ModelRenderer": {{"model": "skins/1"}}, "Animator": {{"machine": "machines/{}"}}}},
      "children": [{{"name": "Hand", "components": {{"JointFollower": {{"joint": "handR"}}}}}}]}})",
        machine));
    animator = figure->Get<Animator>();
    hand = figure->Find("Hand");
  }
  // Shifts the figure by a sixtieth of the velocity before each frame, so half a second is 30
  // small steps. No speed is passed to the animator; the states that follow come from the figure's
  // actual movement.
  void Move(Vec3 velocity, float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
      figure->Move(velocity / 60.f);
      Run(1 / 60.f);
    }
  }

  Ref<Object> figure, hand;
  Ref<Animator> animator;
};

TEST_F(FiguresTest, EveryNamedClipAndMachineLoads) {
  constexpr std::string_view kFolder = "animations/";
  for (const std::string& file : Assets::List("animations")) {
    const Json entries = Assets::ReadRaw(file);
    // An asset is named by its file without the folder, then its key: "smg" in "animations/arms"
    // is "arms/smg". Nothing is asserted, as a load that throws fails the test. The casts to void
    // give both branches one type.
    for (const auto& [key, entry] : entries.members()) {
      const std::string name = file.substr(kFolder.size()) + "/" + key;
      const bool machine = entry.Has("states") || name.starts_with("machines/");
      machine ? void(Asset<StateMachine>(name)) : void(Asset<AnimationClip>(name));
    }
  }
}

// Bots shoot along the muzzle, so this must hold with nothing drawn.
TEST_F(FiguresTest, GunsPointLevelAndAheadStandingRunningAndFiring) {
  // Pairs of a holding pose and a firing clip. The first four guns share one pose; the rifle and
  // the minigun have their own.
  const std::pair<const char*, const char*> guns[] = {{"hold", "smg"},         {"hold", "revolver"},
                                                      {"hold", "shotgun"},     {"hold", "rocket"},
                                                      {"hold_rifle", "rifle"}, {"hold_minigun", "minigun"}};
  Make("player");
  for (const auto& [hold, fire] : guns) {
    animator->Override("Idle", Asset<AnimationClip>(fmt::format("arms/{}", hold)));
    animator->Override(kShootSlot, Asset<AnimationClip>(fmt::format("arms/{}", fire)));
    // The two low bits choose the mode: 0 stands, 1 walks, 2 shoots, 3 does both. Five looks 0.07
    // seconds apart cover the first 0.35 seconds after a change, so the aim is checked while
    // states are still blending too.
    for (int mode = 0; mode < 4; ++mode) {
      animator->SetBool("IsWalking", mode & 1);
      animator->SetBool("IsShooting", mode & 2);
      for (int look = 0; look < 5; ++look) {
        Run(0.07f);
        ASSERT_LT(Angle(hand->forward(), kForward), 0.5f) << fire << mode;
        ASSERT_GT(hand->position().y, 0.75f) << fire << mode;
      }
    }
  }
}

TEST_F(FiguresTest, AHandGoesWhereItsClipReachesAndIsDrawnThereInAnySkin) {
  SKIP_UNLESS_DRAWING();
  Make("player");
  Run(0.1f);
  EXPECT_NEAR(Distance(hand->position(), {0.5f, 1.1f, 0.42f}), 0, 0.03f);

  Spawn(R"({"position": [0, 1, -6], "components": {"Camera": {}}})");
  const Ref<ModelRenderer> renderer = figure->Get<ModelRenderer>();
  // The skin is changed on a living figure and a picture is taken before comparing, so the joint
  // as the renderer has it is held against the one the follower gives.
  renderer->SetModel(Asset<Model>("skins/10"));
  animator->SetBool("IsWalking", true);
  Run(0.3f);
  Do(fmt::format("shot {}", (dataFolder() / "hand.png").string()));
  EXPECT_NEAR(Distance(renderer->JointPose(renderer->FindJoint("handR")).position, hand->position()), 0, 1e-3f);
}

TEST_F(FiguresTest, ThePlayerStridesTheWayHeGoesAndStaysDeadUntilRevived) {
  Make("player");
  animator->SetTrigger("afterContinue");  // as at the start of a match: it must not be saved up
  animator->SetBool("IsWalking", true);
  for (const auto& [way, state] :
       {std::pair{kForward, "Run"}, {-kForward, "Back"}, {kRight, "Right"}, {-kRight, "Left"}}) {
    Move(way * 6.f, 0.5f);
    EXPECT_EQ(animator->state(), state);
  }
  // Death must outlast another trigger and two seconds of waiting. Had the early "afterContinue"
  // been kept, it would have raised him here at once.
  animator->SetTrigger("Die");
  Run(0.1f);
  animator->SetTrigger("IdleJump");
  Run(2);
  EXPECT_EQ(animator->state(), "Die");
  EXPECT_LT(hand->position().y, 0.5f);
  animator->SetTrigger("afterContinue");
  Run(0.5f);
  EXPECT_GT(hand->position().y, 0.9f);
}

TEST_F(FiguresTest, ARunnerHeldToACrawlShufflesAndSprintsAgainWhenFree) {
  Make("zombie");
  animator->SetTrigger("startFast");
  // "startFast" is sent once, yet the second 5 must give "Run" again, so the gait outlives the
  // slow stretch. At 0.85, coming from 0.4, the figure still walks.
  for (const auto& [speed, state] :
       {std::pair<float, std::string_view>{5, "Run"}, {0.4f, "Walk"}, {0.85f, "Walk"}, {5, "Run"}, {0, "Idle"}}) {
    Move(kForward * speed, 1);
    EXPECT_EQ(animator->state(), state) << speed;
  }
}

TEST_F(FiguresTest, AZombieRemembersItsGaitThroughAnAttackAndRisesWhenShownAgain) {
  Make("zombie");
  Move(kForward, 0.5f);
  EXPECT_EQ(animator->state(), "Walk");
  animator->SetBool("isAttacking", true);
  Run(0.2f);
  // Arrives in the middle of the attack and lasts one frame, so the machine has to note the fast
  // gait while "Stab" plays on. It shows only afterwards, as "Run" where the same figure walked
  // before.
  animator->SetTrigger("startFast");
  Run(0.9f);
  EXPECT_EQ(animator->state(), "Stab");
  animator->SetBool("isAttacking", false);
  Move(kForward * 5.f, 0.5f);
  EXPECT_EQ(animator->state(), "Run");

  animator->SetTrigger("Dead");
  Run(0.1f);
  animator->SetTrigger("ThrowGrenade");
  Run(2);
  EXPECT_EQ(animator->state(), "Dead");
  // Hiding and showing starts the machine over, which here is the way out of "Dead".
  figure->Hide();
  figure->Show();
  Run(0.1f);
  EXPECT_EQ(animator->state(), "Idle");
}

}  // namespace
}  // namespace rb
