#pragma once

#include "platform/scene/component.h"

namespace rb {

class Button;

// Two quick taps on one spot of the map put the player's own target there, or take it away again.
class CheckTouch : public Component {
 public:
  static void Describe(Schema<CheckTouch>& type);
  static inline Ref<CheckTouch> Instance;

  // Takes note of a tap that began at `position` (pixels) at `now` (seconds), and says whether it ends a double tap.
  static bool IsDoubleTap(Vec2 position, float now);

  // The tap before this one.
  static inline Vec2 lastPosition{0};
  static inline float lastTime = 0;        // seconds since the game started
  static inline float lastChangeTime = 0;  // of the last double tap

 private:
  void OnCreate() override { Instance = this; }
  void OnFrame() override;
  void Process(Vec2 screenPoint);

  Ref<Button> setCustomMapTargetButton;
};

}  // namespace rb
