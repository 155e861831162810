/*
 * Turns queued finger, key, mouse and wheel events into a state that stays put for one frame. The
 * Feed functions gather; BeginFrame drops what has ended, turns the rest to held and then applies
 * the queues, and the queries read the result. An event that comes too soon after another of its
 * finger or key stays queued for a later frame. It all lives in the one `state`, without locks, so
 * feeding and reading belong on one thread.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/input/devices.h"
#include "platform/scene/clock.h"

namespace rb::input {
namespace {

// Below zero and apart from kMouseFinger, so they never meet the ids of real fingers, which arrive
// masked to non-negative.
constexpr int kWheelFingers[] = {-2, -3};
constexpr float kPinchStartReach = 100;  // pixels from the pointer to each finger
// The reach is multiplied by exp(step): one notch scales it by e^0.15, about 1.16, over some three
// frames of 0.05.
constexpr float kPinchPerNotch = 0.15f;  // natural logarithm of the zoom
constexpr float kPinchPerFrame = 0.05f;

struct TouchEvent {
  int id;
  TouchPhase phase;
  Vec2 position;
};
struct KeyEvent {
  std::string name;
  bool down;
};
struct Pinch {
  bool down = false;
  Vec2 middle{0};
  float reach = 0;
  float remaining = 0;
};

// The event lists and the `next` fields gather between frames; BeginFrame moves them into what the
// queries read. `mouse` and `captured` change at once.
struct State {
  std::vector<TouchEvent> touchEvents;
  std::vector<KeyEvent> keyEvents;
  std::vector<Touch> touches;
  std::vector<Key> keys;
  bool touchSeen = false;
  bool backTaken = false;

  Vec2 pointer{0};
  // Set by a press and cleared only after a physics step, so a press in a frame without a step is
  // still seen by the next one.
  bool pressAwaitsStep = false;

  std::optional<Vec2> mouse;
  bool captured = false;
  Vec2 motion{0}, nextMotion{0};
  float wheel = 0, nextWheel = 0;
  Pinch pinch;
};
State state;

// The oldest finger still listed, even in its last frame. The wheel's two are passed over, or a
// pinch would press and move the pointer.
const Touch* FirstFinger() {
  const auto found = std::ranges::find_if(state.touches, [](const Touch& touch) { return !IsWheelFinger(touch.id); });
  return found == state.touches.end() ? nullptr : &*found;
}

bool KeyIs(std::string_view name, KeyPhase phase) {
  return std::ranges::any_of(state.keys, [&](const Key& key) { return key.phase == phase && key.name == name; });
}

// Returns false for an event that must wait: a finger or a key changes its phase at most once in a frame.
bool Apply(const TouchEvent& event) {
  const auto touch = std::ranges::find(state.touches, event.id, &Touch::id);
  if (touch == state.touches.end()) {
    // A move or a lift of an unlisted finger is dropped. This is how the free mouse can move with
    // no button down and touch nothing.
    if (event.phase == TouchPhase::kBegan) state.touches.push_back({event.id, event.position});
    return true;
  }
  if (touch->phase != TouchPhase::kHeld) return false;
  // Several moves in one frame add up: from 10 to 14 to 20 gives a delta of 10.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  if (event.phase == TouchPhase::kEnded) touch->phase = TouchPhase::kEnded;
  return true;
}

bool Apply(const KeyEvent& event) {
  const auto key = std::ranges::find(state.keys, event.name, &Key::name);
  if (key == state.keys.end()) {
    if (event.down) state.keys.push_back({event.name});
    return true;
  }
  // A second press of a held key passes through here and changes nothing.
  if (key->phase != KeyPhase::kHeld) return false;
  if (!event.down) key->phase = KeyPhase::kReleased;
  return true;
}

// Once an event has to wait, so do all later ones of the same finger or key.
template <class Event>
void ApplyInOrder(std::vector<Event>& events) {
  // Events that wait are packed to the front in their old order. A press, move and lift queued
  // together: the first frame takes the press and keeps the other two, the next takes both.
  size_t waiting = 0;
  for (size_t i = 0; i < events.size(); ++i) {
    if (!Apply(events[i])) std::swap(events[waiting++], events[i]);
  }
  events.resize(waiting);
}

void QueuePinch(TouchPhase phase) {
  const Vec2 reach(state.pinch.reach, 0);
  state.touchEvents.push_back({kWheelFingers[0], phase, state.pinch.middle - reach});
  state.touchEvents.push_back({kWheelFingers[1], phase, state.pinch.middle + reach});
}

// Runs the pinch as a gesture of its own: one frame to put the fingers down, then one for each
// step, then one to lift them. The middle is fixed at the start, so the zoom doesn't drift with
// the mouse.
void AdvancePinch() {
  Pinch& pinch = state.pinch;
  if (pinch.remaining == 0) {
    if (std::exchange(pinch.down, false)) QueuePinch(TouchPhase::kEnded);
  } else if (!std::exchange(pinch.down, true)) {
    pinch.middle = state.mouse.value_or(state.pointer);
    pinch.reach = kPinchStartReach;
    QueuePinch(TouchPhase::kBegan);
  } else {
    // The last step equals what remains, so the subtraction ends at exactly zero and the test
    // above can lift the fingers.
    const float step = std::clamp(pinch.remaining, -kPinchPerFrame, kPinchPerFrame);
    pinch.remaining -= step;
    pinch.reach *= std::exp(step);
    QueuePinch(TouchPhase::kHeld);
  }
}

}  // namespace

std::span<const Touch> Touches() { return state.touches; }

bool PointerPressed() {
  // Inside a step the frame's phase won't do: the press may have come some frames ago.
  if (Time::inStep()) return state.pressAwaitsStep;
  const Touch* finger = FirstFinger();
  return finger && finger->phase == TouchPhase::kBegan;
}

bool PointerHeld() {
  const Touch* finger = FirstFinger();
  return finger && finger->phase != TouchPhase::kEnded;
}

Vec2 PointerPosition() { return state.pointer; }

// True from the first frame of a press, and already false in the frame of its release.
bool KeyHeld(std::string_view key) { return KeyIs(key, KeyPhase::kPressed) || KeyIs(key, KeyPhase::kHeld); }
bool KeyPressed(std::string_view key) { return KeyIs(key, KeyPhase::kPressed); }
bool KeyReleased(std::string_view key) { return KeyIs(key, KeyPhase::kReleased); }
bool BackReleased() { return KeyReleased(kBackKey) && !state.backTaken; }

void FeedTouch(int id, TouchPhase phase, Vec2 position) {
  // The mouse and the wheel queue their events directly instead of calling this, so they don't
  // count as a real finger.
  state.touchSeen = true;
  state.touchEvents.push_back({id, phase, position});
}

void FeedKey(std::string_view key, bool down) { state.keyEvents.push_back({std::string(key), down}); }

void FeedMouseMove(Vec2 position, Vec2 motion) {
  // While captured, `mouse` keeps the last free position.
  if (state.captured) {
    state.nextMotion += motion;
    return;
  }
  state.mouse = position;
  state.touchEvents.push_back({kMouseFinger, TouchPhase::kHeld, position});
}

void FeedMouseButton(std::string_view button, bool down) {
  // The mouse may have been captured or freed since the press, so a release goes both ways.
  if (state.captured || !down) FeedKey(button, down);
  // A release that matches no finger or key is dropped by Apply, so sending it both ways does no
  // more than lift what is down.
  if (button == kLeftMouseKey && state.mouse && (!state.captured || !down)) {
    state.touchEvents.push_back({kMouseFinger, down ? TouchPhase::kBegan : TouchPhase::kEnded, *state.mouse});
  }
}

void FeedWheel(float notches) { state.nextWheel += notches; }

void ReleaseAll() {
  // Waiting events go first, or a press among them would come after the lifts and stay down.
  state.touchEvents.clear();
  state.keyEvents.clear();
  for (const Touch& touch : state.touches) state.touchEvents.push_back({touch.id, TouchPhase::kEnded, touch.position});
  for (const Key& key : state.keys) FeedKey(key.name, false);
}

void BeginFrame() {
  // The flag must last through the release frame, where BackReleased reads it, and be cleared
  // before the key's entry is erased below.
  if (KeyReleased(kBackKey)) state.backTaken = false;
  // Ended entries go before the rest turn to held, or they would come back to life.
  std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::kEnded; });
  std::erase_if(state.keys, [](const Key& key) { return key.phase == KeyPhase::kReleased; });
  for (Touch& touch : state.touches) touch = {touch.id, touch.position, Vec2(0), TouchPhase::kHeld};
  for (Key& key : state.keys) key.phase = KeyPhase::kHeld;

  // Queued ahead of the touches being applied, so the pinch's fingers act in this same frame.
  AdvancePinch();
  ApplyInOrder(state.touchEvents);
  ApplyInOrder(state.keyEvents);
  state.motion = std::exchange(state.nextMotion, Vec2(0));
  state.wheel = std::exchange(state.nextWheel, 0);
  if (const Touch* finger = FirstFinger()) {
    state.pointer = finger->position;
    if (finger->phase == TouchPhase::kBegan) state.pressAwaitsStep = true;
  }
}

void EndPhysicsStep() { state.pressAwaitsStep = false; }
void Reset() { state = {}; }

std::span<const Key> Keys() { return state.keys; }
// With the back key up this clears the flag, so a stray call can't hide a later press.
void TakeBackKey() { state.backTaken = KeyHeld(kBackKey) || KeyReleased(kBackKey); }

bool TouchSeen() { return state.touchSeen; }
std::optional<Vec2> Hover() { return state.captured ? std::nullopt : state.mouse; }
// Only records the wish; ApplyMouseCapture passes it on to SDL.
void SetMouseCaptured(bool captured) { state.captured = captured; }
bool MouseCaptured() { return state.captured; }
Vec2 MouseMotion() { return state.motion; }

float Wheel() { return state.wheel; }
// Call at most once a frame, or the same turn counts twice. The fingers move from the next
// BeginFrame on.
void PinchWithWheel() { state.pinch.remaining += state.wheel * kPinchPerNotch; }
bool IsWheelFinger(int id) { return id == kWheelFingers[0] || id == kWheelFingers[1]; }

}  // namespace rb::input
