/*
 * Plays at random with three fingers and the back key for a given time. Each frame every finger
 * either goes on with its stroke or rest, or starts the next, and then the game runs one frame.
 * All choices come from one shared generator, so the order of draws is part of what a seed
 * reproduces.
 */
#include "drive/monkey.h"

#include "drive/driver.h"
#include "drive/widgets.h"
#include "platform/input/devices.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/input_router.h"
#include "platform/ui/joystick.h"
#include "platform/ui/stage.h"

namespace rb {
namespace {

constexpr std::string_view kForbidden[] = {"quit", "DelAllPrefs"};
constexpr int kFirstFinger = 2000;
constexpr int kFingers = 3;

// True if at least one of the widget's operations is on the forbidden list; a point with no widget
// is allowed.
bool IsForbidden(const Widget* widget) {
  if (!widget) return false;
  const std::vector<std::string> operations = OperationsOf(*widget);
  return std::ranges::find_first_of(operations, kForbidden) != operations.end();
}

// One finger's doings: a stroke from here to there, and a rest after it.
class Finger {
 public:
  Finger(int id, Rng& rng) : id_(id), rng_(rng) {}

  void Advance() {
    if (down_) {
      at_ += Vec2(MoveTowards(Vec3(0), Vec3(goal_ - at_, 0), kPixelsPerFrame));
      input::FeedTouch(id_, TouchPhase::kHeld, at_);
    }
    // The count starts at 0, so a new finger lands on its first Advance.
    if (--framesLeft_ > 0) return;
    down_ ? Lift() : Land();
  }

  void Lift() {
    // A finger that is already up sends nothing and only gets a new rest, which Land relies on
    // when it gives up a spot.
    if (std::exchange(down_, false)) input::FeedTouch(id_, TouchPhase::kEnded, at_);
    framesLeft_ = rng_.Range(10, 120);
  }

 private:
  static constexpr float kPixelsPerFrame = 14;

  void Land() {
    const Box2 screen = Canvas::ScreenPlacement().OnScreen();
    const float x = rng_.Value(), y = rng_.Value();
    at_ = screen.At({x, y});
    std::vector<Vec2> reachable;
    GetSystem<Stage>().ForEachShown([&](const Object& object, const Placement&) {
      const Widget* widget = TouchableOf(object);
      const std::optional<Vec2> pixel = widget ? ReachOf(*widget).pixel : std::nullopt;
      // The sticks are what gets the player about, so they are drawn more often.
      if (pixel) reachable.insert(reachable.end(), object.Get<Joystick>() ? 6 : 1, *pixel);
    });
    // With one joystick and four buttons in reach, the stick fills 6 of 10 entries. The other 15%
    // of landings keep the random point, as do all when nothing is reachable.
    const bool aimed = !reachable.empty() && rng_.Chance(0.85f);
    if (aimed) at_ = rng_.Pick(reachable);

    // Looked up for the final point, since a random one can hit a forbidden widget too.
    const Widget* widget = GetSystem<Stage>().WidgetAt(at_);
    if (IsForbidden(widget)) return Lift();
    // Aimed touches on a Control are mostly taps; one in ten drags, and so does every touch
    // elsewhere.
    const bool drags = !aimed || !dynamic_cast<const Control*>(widget) || rng_.Chance(0.1f);
    goal_ = drags ? at_ + rng_.InsideCircle() * screen.size().y / 3.f : at_;
    framesLeft_ = drags || rng_.Chance(0.3f) ? rng_.Range(10, 200) : rng_.Range(1, 6);
    down_ = true;
    input::FeedTouch(id_, TouchPhase::kBegan, at_);
  }

  int id_;
  Rng& rng_;
  bool down_ = false;
  int framesLeft_ = 0;
  Vec2 at_{0}, goal_{0};
};

}  // namespace

void RunMonkey(Driver& driver, Rng& rng, float seconds) {
  constexpr float kBackPressesPerSecond = 0.08f;
  std::vector<Finger> fingers;
  for (int i = 0; i < kFingers; ++i) fingers.emplace_back(kFirstFinger + i, rng);
  for (int frames = RoundToInt(seconds / Driver::kFrame); frames > 0; --frames) {
    for (Finger& finger : fingers) finger.Advance();
    // 0.08 a second at 60 frames a second comes to about one press in 750 frames.
    if (rng.Chance(kBackPressesPerSecond * Driver::kFrame)) {
      for (const bool down : {true, false}) input::FeedKey(input::kBackKey, down);
    }
    driver.RunFrames(1);
  }
  // Fingers still down are lifted, and the extra frames let the game take that in before the
  // caller goes on.
  for (Finger& finger : fingers) finger.Lift();
  driver.RunFrames(2);
}

}  // namespace rb
