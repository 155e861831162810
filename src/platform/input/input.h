#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/math/math.h"

namespace rb {

enum class TouchPhase { kBegan, kHeld, kEnded };

// One finger on the screen. On a desktop the left mouse button is a finger, and the wheel is two that pinch.
struct Touch {
  int id = 0;
  Vec2 position{0};  // pixels from the bottom left corner
  Vec2 delta{0};     // pixels since the last frame
  TouchPhase phase = TouchPhase::kBegan;
};

// What the player is doing in this frame.
namespace input {

// Oldest first. A touch is listed for one last frame after it lifts, so even the quickest tap spans two frames.
std::span<const Touch> Touches();

// The first finger. A physics step sees a press that came since the step before it.
bool PointerPressed();
bool PointerHeld();
Vec2 PointerPosition();  // pixels; where it was last, once it has lifted

// Keys go by their SDL names ("A", "Space", "Left Shift"). A captured mouse adds "Mouse Left" and "Mouse Right".
bool KeyHeld(std::string_view key);
bool KeyPressed(std::string_view key);
bool KeyReleased(std::string_view key);

inline constexpr std::string_view kBackKey = "Escape";
inline constexpr std::string_view kLeftMouseKey = "Mouse Left";
inline constexpr std::string_view kRightMouseKey = "Mouse Right";

// The back key was let go, and no control on screen took it.
bool BackReleased();

}  // namespace input
}  // namespace rb
