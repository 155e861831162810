/*
 * Classifies the first finger's stroke by its start and end points when it lifts. The result stays
 * in the shared swipeDirection until a frame without touches clears it.
 */
#include "core/controls/swipe_manager.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

// None for the two downward diagonals.
Swipe DirectionOf(Vec2 unit) {
  // About 20 degrees either side of an axis: (0.3, 0.95) is Up, (0.6, 0.8) is UpRight.
  constexpr float kStraight = 0.35f;
  if (std::abs(unit.x) < kStraight) return unit.y > 0 ? Swipe::Up : Swipe::Down;
  if (std::abs(unit.y) < kStraight) return unit.x < 0 ? Swipe::Left : Swipe::Right;
  if (unit.y > 0) return unit.x < 0 ? Swipe::UpLeft : Swipe::UpRight;
  return Swipe::None;
}

}  // namespace

void SwipeManager::Describe(Schema<SwipeManager>& type) {
  type.Field("minSwipeLength", &SwipeManager::minSwipeLength)
      .Shown("StopCharacter", &SwipeManager::StopCharacter)
      .Shown("itsTap", &SwipeManager::itsTap)
      .Static("swipeDirection", swipeDirection);
}

void SwipeManager::OnFrame() {
  if (input::Touches().empty()) {
    swipeDirection = Swipe::None;
    return;
  }
  const Touch& touch = input::Touches().front();
  if (touch.phase == TouchPhase::kBegan) start = touch.position;
  if (touch.phase == TouchPhase::kEnded) Judge(touch.position - start);
}

void SwipeManager::Judge(Vec2 stroke) {
  // With a positive minimum, this also keeps a zero-length stroke from being normalised.
  if (glm::length(stroke) < minSwipeLength) {
    swipeDirection = Swipe::None;
    StopCharacter = itsTap = true;
  } else if (const Swipe direction = DirectionOf(glm::normalize(stroke)); direction != Swipe::None) {
    // A downward diagonal skips this branch and leaves the fields as they were.
    swipeDirection = direction;
    StopCharacter = false;
  }
}

}  // namespace rb
