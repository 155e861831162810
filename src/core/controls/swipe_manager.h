#pragma once

#include <array>

#include "platform/scene/component.h"

namespace rb {

enum class Swipe { None, Up, Down, Left, Right, UpLeft, UpRight };
constexpr auto NamesOf(Swipe) { return std::array{"None", "Up", "Down", "Left", "Right", "UpLeft", "UpRight"}; }

// Tells the direction of the first finger's stroke, in the frame in which it lifts.
class SwipeManager : public Component {
 public:
  static void Describe(Schema<SwipeManager>& type);
  static inline Swipe swipeDirection = Swipe::None;

  bool StopCharacter = false;
  bool itsTap = false;

 private:
  void OnFrame() override;
  void Judge(Vec2 stroke);

  float minSwipeLength = 200;  // pixels
  Vec2 start{0};
};

}  // namespace rb
