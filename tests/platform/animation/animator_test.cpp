/*
 * Checks how clips and state machines written as JSON drive a scene over time. A test spawns one
 * object through Make, advances the game with Run, then reads back the object, its child Lid or
 * the Gauge component. Gauge stands at both ends of the animator: curves write its value through a
 * setter, and clip events append to its heard string. Expected numbers follow from clip length and
 * time run, so changing a length, a speed or a Run means working them out again.
 */
#include "platform/animation/animator.h"

#include "platform/modules.h"
#include "platform/scene/registry.h"
#include "support/game_test.h"

namespace rb {
namespace {

// A driven field with a handler, as a slider has, and a receiver of events.
struct Gauge : Component {
  // The setter is registered along with the field, so a write by the animator goes through
  // SetValue and reaches onChange. Each operation captures its name by value, because the loop
  // variable is gone by the time an event arrives.
  static void Describe(Schema<Gauge>& type) {
    type.Property("value", &Gauge::value, &Gauge::SetValue);
    for (const char* name : {"A", "B"}) type.Operation(name, [name](Gauge& gauge) { gauge.heard += name; });
  }
  void SetValue(float to) {
    value = to;
    if (onChange) onChange();
  }

  // Starts at -1, a value that none of the curves here produces, so a field that was not driven
  // shows up.
  float value = -1;
  std::function<void()> onChange;
  std::string heard;
};

class AnimatorTest : public GameTest {
 protected:
  AnimatorTest() { StartEmpty(registry()); }

  // Built on first use and then shared, since a function's static is initialised once. Gauge has
  // to be added here before a scene can name it in its data.
  static const Registry& registry() {
    static const Registry types = [] {
      Registry made;
      InstallPlatform(made);
      made.Add<Gauge>("Gauge");
      return made;
    }();
    return types;
  }

  // Takes the whole JSON value of the Animator, its braces included. The object stands at x = 5 so
  // that an offset added to its place can be told from an absolute position.
  void Make(std::string_view fields) {
    object = Spawn(fmt::format(
        R"({{"position": [5, 0, 0], "components": {{"Animator": {}, "Gauge": {{}}}}, "children": [{{"name": "Lid"}}]}})",
        fields));
    animator = object->Get<Animator>();
    gauge = object->Get<Gauge>();
  }

  Ref<Object> object;
  Ref<Animator> animator;
  Ref<Gauge> gauge;
};

// Falls from 100 to 0 in two seconds, 50 a second, so a value of 25 means 1.5 seconds played. The
// speed is read from the parameter "way", which lets a test reverse the clip while it runs. Event
// times are fractions of the length: A is at the start, B at the end.
constexpr std::string_view kCountdown = R"({"machine": {"parameters": {"way": 1}, "states": {"count": {"speed": "way",
  "clip": {"length": 2, "objects": {"Gauge.value": "linear 100; 0"}, "events": {"0": "A", "1": "B"}}}}}})";

TEST(AnimationCurve, PassesThroughItsKeysWithoutOvershootAndClosesItsLoop) {
  const Curve curve = Curve::Parse("0.2: 0; 0.3: 10 5; 0.7: 11", true);
  EXPECT_NEAR(curve.At(0.3f).y, 5, 1e-4);
  EXPECT_NEAR(curve.At(0).x, curve.At(1).x, 1e-4);
  // A middle of 5.5 with a tolerance of 5.501 confines the curve to -0.001 to 11.001, just the
  // span of its keys.
  for (float time = 0; time <= 1; time += 0.01f) EXPECT_NEAR(curve.At(time).x, 5.5f, 5.501f) << time;
  EXPECT_EQ(Curve::Parse("step 1; 2; 3", false).At(0.99f).x, 2);
}

TEST_F(AnimatorTest, DrivesObjectsAndFieldsThenLeavesThemAlone) {
  Make(
      R"({"clip": {"objects": {"offset": "0; 0 2", "Lid:rotation": "0; 0 90", "Lid:scale": "1; 3", "Lid:active": "step 1; 0", "Gauge.value": "7; 9"}}})");
  Run(1.1f);
  EXPECT_NEAR(Distance(object->position(), {5, 2, 0}), 0, 1e-4);
  EXPECT_NEAR(Named("Lid").eulerAngles().y, 90, 0.01);
  EXPECT_EQ(Named("Lid").localScale(), Vec3(3));
  EXPECT_FALSE(Named("Lid").active());
  // Reads the final 9 and puts 0 in its place without the setter. The clip has ended by then, so
  // the 0 must survive the next frames.
  EXPECT_EQ(std::exchange(gauge->value, 0), 9);
  Run(0.1f);
  EXPECT_EQ(gauge->value, 0);
}

// One second played, one disabled and half a second more make 1.5 seconds, hence 25. After the
// hide and show the count begins again, and half a second gives 75, although the animator was
// disabled when the object was hidden.
TEST_F(AnimatorTest, HoldsWhileDisabledAndStartsOverWhenShownAgainEvenIfDisabledThen) {
  Make(kCountdown);
  Run(1);
  animator->SetEnabled(false);
  Run(1);
  animator->SetEnabled(true);
  Run(0.5f);
  EXPECT_NEAR(gauge->value, 25, 1);

  animator->SetEnabled(false);
  object->Hide();
  animator->SetEnabled(true);
  object->Show();
  Run(0.5f);
  EXPECT_NEAR(gauge->value, 75, 1);
}

TEST_F(AnimatorTest, AFieldsHandlerCanRestartTheClip) {
  Make(kCountdown);
  int ends = 0;
  // Play is called from inside the animator's own write to the field. Rounds end at 2 and 4
  // seconds, so after 5 seconds there are two ends and the third round is halfway, at 50.
  gauge->onChange = [&] {
    if (gauge->value > 0) return;
    ++ends;
    animator->Play("count");
  };
  Run(5);
  EXPECT_EQ(ends, 2);
  EXPECT_NEAR(gauge->value, 50, 3);
}

TEST_F(AnimatorTest, PlaysBackwardsAndFromItsEnd) {
  Make(kCountdown);
  // Starting at the end still raises B. Three seconds backwards outlast the two of the clip, so
  // the value stays at 100 and A is heard on arrival at the start.
  animator->Play("count", 1);
  Run(0.1f);
  EXPECT_EQ(gauge->value, 0);
  animator->SetFloat("way", -1);
  Run(3);
  EXPECT_EQ(gauge->value, 100);
  EXPECT_EQ(gauge->heard, "BA");
}

TEST_F(AnimatorTest, RaisesEachEventOnceARound) {
  Make(R"({"clip": {"length": 0.5, "loop": true, "events": {"0": "A", "0.99": "B Unheard"}}})");
  // 1.25 seconds are two and a half rounds of 0.5: A and B twice, then A of the third. "Unheard"
  // is no operation of Gauge, and it must not keep B from arriving.
  Run(1.25f);
  EXPECT_EQ(gauge->heard, "ABABA");
}

TEST_F(AnimatorTest, TriggersLastOneFrameAndAStateBeingLeftFallsSilent) {
  Make(
      R"({"machine": {"parameters": {"hit": "trigger", "stop": false}, "transitions": ["Idle -> Hit if hit", "Hit -> Idle if stop fade 1", "Hit -> Idle at 1"],
    "states": {"Idle": {}, "Hit": {"clip": {"events": {"0.5": "A"}}}}}})");
  animator->SetTrigger("unknown");
  animator->SetTrigger("hit");
  Run(0.3f);
  // Sent while already in Hit, where no transition asks for it. Were it kept, Idle would pass
  // straight on to Hit again once the clip was over.
  animator->SetTrigger("hit");
  Run(1);
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_EQ(gauge->heard, "A");

  animator->SetTrigger("hit");
  Run(0.3f);
  // The one-second fade begins at 0.3, before the event at 0.5. Hit is still fading when that
  // moment passes, but a second A must not be heard.
  animator->SetBool("stop", true);
  Run(1);
  EXPECT_EQ(gauge->heard, "A");
}

TEST_F(AnimatorTest, CrossFadesOverAPartOfTheTargetsLength) {
  Make(
      R"({"machine": {"states": {"Low": {"clip": {"objects": {"Gauge.value": "0"}}}, "High": {"clip": {"length": 4, "objects": {"Gauge.value": "10"}}}}}})");
  // A quarter of High's four seconds is a fade of one second, so half a second in, the value is
  // midway between 0 and 10. StateLength already answers for the target.
  animator->CrossFade("High", 0.25f);
  Run(0.5f);
  EXPECT_NEAR(gauge->value, 5, 0.2);
  EXPECT_EQ(animator->StateLength(), 4);
}

TEST_F(AnimatorTest, FaultyDataIsRefusedByName) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"clip": "people/moonwalk"})", "moonwalk"},
      {R"({"clip": {"objects": {"Door:scale": "1"}}})", "Door"},
      {R"({"clip": {"objects": {"Gauge.level": "1"}}})", "Gauge.level"},
      {R"({"clip": {"objects": {"scale": "0.5: 1; 0.2: 2"}}})", "must rise"},
      {R"({"clip": {"rig": "body/_skeleton", "joints": {"wing": "1"}}})", "wing"},
      {R"({"machine": {"states": {"A": {}}, "transitions": ["A -> Z"]}})", "no state \"Z\""},
      {R"({"machine": {"states": {"A": {}}, "transitions": ["A -> A if go"]}})", "no parameter \"go\""},
  };
  // Spawning must throw, and the message must contain the name or rule at fault; a case that loads
  // without an error is reported as a failure.
  for (const auto& [fields, fault] : cases) {
    try {
      Make(fields);
      ADD_FAILURE() << fields;
    } catch (const Error& error) {
      EXPECT_NE(std::string(error.what()).find(fault), std::string::npos) << error.what();
    }
  }
}

// A crowd is out of step, and a figure added elsewhere does not move the others' steps: fights would follow them.
TEST_F(AnimatorTest, ACrowdIsOutOfStepAndAFigureAddedElsewhereLeavesItSo) {
  // Starts a fresh scene on each call, so both runs begin alike. The bystander is spawned before
  // the walkers, where drawing from a sequence shared by all animators would shift their phases.
  // The values are compared exactly, not within a tolerance.
  const auto phases = [&](bool withAnother) {
    StartEmpty(registry());
    if (withAnother)
      Spawn(R"({"name": "Bystander", "components": {"Animator": {"clip": {"length": 2}, "scatter": true}}})");
    std::vector<Ref<Gauge>> crowd;
    for (int i = 0; i < 3; ++i) {
      crowd.push_back(
          Spawn(
              fmt::format(
                  R"({{"name": "Walker", "components": {{"Animator": {}, "Gauge": {{}}}}}})",
                  R"({"scatter": true, "clip": {"length": 2, "loop": true, "objects": {"Gauge.value": "linear 0; 100"}}})"))
              ->Get<Gauge>());
    }
    Run(0.1f);
    std::vector<float> values;
    for (const Ref<Gauge>& gauge : crowd) values.push_back(gauge->value);
    return values;
  };
  const std::vector<float> alone = phases(false);
  EXPECT_GT(std::abs(alone[0] - alone[1]) + std::abs(alone[1] - alone[2]), 10) << "in step";
  EXPECT_EQ(phases(true), alone);
}

}  // namespace
}  // namespace rb
