/*
 * Feeds one finger's touches to the input, keeping the last pixel so that a lift ends there, once.
 */
#include "drive/commands/finger.h"

#include <utility>

#include "platform/input/devices.h"

namespace rb {

void Finger::Touch(Vec2 pixel) {
  input::FeedTouch(id_, down() ? TouchPhase::kHeld : TouchPhase::kBegan, pixel);
  at_ = pixel;
}

void Finger::Lift() {
  if (down()) input::FeedTouch(id_, TouchPhase::kEnded, *std::exchange(at_, std::nullopt));
}

}  // namespace rb
