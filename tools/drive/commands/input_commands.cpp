/*
 * Registers the commands that play through the input devices: each feeds its events and then runs
 * frames, so that the game has seen them before the next command. Widgets are found by a target
 * text and become touch points. A hold outlasts its command, and its finger stays down until a
 * release names the same target.
 */
#include "drive/commands/commands.h"
#include "drive/monkey.h"
#include "drive/widgets.h"
#include "platform/data/codec.h"
#include "platform/input/devices.h"
#include "platform/scene/runtime.h"

namespace rb {
namespace {

constexpr int kFirstHoldFinger = 1100;

// `tap text:NO THANKS` needs no quotes.
std::string Target(const Arguments& arguments) {
  std::string target = arguments.Text(0);
  for (size_t i = 1; i < arguments.size(); ++i) target += " " + arguments.Text(i);
  return target;
}

void AddHolding(CommandTable& commands) {
  struct Holding {
    std::map<std::string, std::pair<int, Vec2>> fingers;  // by target
    int nextFinger = kFirstHoldFinger;
  };
  // Both commands own this state together, so it lives as long as either of them.
  const auto holding = std::make_shared<Holding>();
  commands["hold"] = [holding](Driver& driver, const Arguments& arguments) {
    const std::string target = Target(arguments);
    // The counter moves on even when the target is already held, so numbers may be skipped but
    // none is given out twice.
    const auto [held, isNew] = holding->fingers.try_emplace(target, holding->nextFinger++, FindTouchPoint(target));
    if (!isNew) Fail("{} is already held", target);
    input::FeedTouch(held->second.first, TouchPhase::kBegan, held->second.second);
    driver.RunFrames(1);
    return Json();
  };
  commands["release"] = [holding](Driver& driver, const Arguments& arguments) {
    const auto held = holding->fingers.extract(Target(arguments));
    if (!held) Fail("{} is not held", Target(arguments));
    // Lifts where the finger landed, even if the widget has moved since.
    input::FeedTouch(held.mapped().first, TouchPhase::kEnded, held.mapped().second);
    driver.RunFrames(1);
    return Json();
  };
}

}  // namespace

void AddInputCommands(CommandTable& commands) {
  AddHolding(commands);
  commands["tap"] = [](Driver& driver, const Arguments& arguments) {
    Tap(driver, FindTouchPoint(Target(arguments)));
    return Json();
  };
  commands["finger"] = [](Driver& driver, const Arguments& arguments) {
    // The word's index becomes the phase, so the list must keep the order of TouchPhase.
    const auto phase = static_cast<TouchPhase>(FindChoice(arguments.Text(1), std::array{"down", "move", "up"}));
    const int id = RoundToInt(arguments.Number(0));
    if (id < 0) Fail("a finger's id is 0 or more");
    input::FeedTouch(id, phase, FlipPixel({arguments.Number(2), arguments.Number(3)}));
    driver.RunFrames(1);
    return Json();
  };
  commands["key"] = [](Driver& driver, const Arguments& arguments) {
    const std::string key = input::FindKeyName(arguments.Text(0));
    if (key.empty()) Fail("unknown key \"{}\"", arguments.Text(0));
    // "down" has index 1, so it presses; "up" has 0 and releases.
    input::FeedKey(key, FindChoice(arguments.Text(1), std::array{"up", "down"}) == 1);
    driver.RunFrames(1);
    return Json();
  };
  commands["mouse"] = [](Driver& driver, const Arguments& arguments) {
    if (!input::MouseCaptured()) Fail("the mouse is not captured");
    // The second number is negated: "mouse 10 5" feeds a move of (10, -5).
    input::FeedMouseMove(Vec2(0), {arguments.Number(0), -arguments.Number(1)});
    driver.RunFrames(1);
    return Json();
  };
  commands["back"] = [](Driver& driver, const Arguments&) {
    // Press and release are both fed before a frame runs.
    for (const bool down : {true, false}) input::FeedKey(input::kBackKey, down);
    driver.RunFrames(3);
    return Json();
  };
  commands["ui"] = [](Driver&, const Arguments&) { return Json::MakeObject({{"widgets", ListWidgets()}}); };
  // Its chance is its own, so that the game's does not depend on what the monkey does.
  commands["monkey"] = [rng = std::make_shared<std::optional<Rng>>()](Driver& driver, const Arguments& arguments) {
    // Made at the first use and kept, so a second run goes on with the sequence instead of
    // repeating it. The inverted seed follows from the run's seed yet never equals it.
    if (!*rng) rng->emplace(~driver.runtime().options().seed);
    RunMonkey(driver, **rng, arguments.Number(0));
    return Json();
  };
}

}  // namespace rb
