#pragma once

#include <string_view>

// The names and saved keys of the on-foot controls.
namespace rb::controls {

inline constexpr std::string_view kMoveStick = "Movement";
inline constexpr std::string_view kAimStick = "Shoot";

inline constexpr const char* kJumpModeKey = "JumpMode";
inline constexpr int kJumpByTap = 0;
inline constexpr int kJumpByButton = 1;

inline constexpr const char* kLookSpeedKey = "RotateJoy_Speed";
// The saved look speed, or the usual one.
float LookSpeed();

}  // namespace rb::controls
