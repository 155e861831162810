#pragma once

#include <optional>

#include "platform/input/input.h"

// The platform's own side of the input: events go in here, and the interface reads what only it needs.
namespace rb::input {

inline constexpr int kMouseFinger = -1;

// Events wait for the next frame. Positions are pixels from the bottom left corner.
void FeedTouch(int id, TouchPhase phase, Vec2 position);
void FeedKey(std::string_view key, bool down);
void FeedMouseMove(Vec2 position, Vec2 motion);
void FeedMouseButton(std::string_view button, bool down);
void FeedWheel(float notches);
// Lets go of every finger and key, as when the window loses the foreground.
void ReleaseAll();
// The name as the game spells it, from one in any letter case; empty when there is no such key.
std::string FindKeyName(std::string_view key);
inline bool IsKeyName(std::string_view key) { return !key.empty() && FindKeyName(key) == key; }

void BeginFrame();
void EndPhysicsStep();
void Reset();

enum class KeyPhase { kPressed, kHeld, kReleased };
struct Key {
  std::string name;
  KeyPhase phase = KeyPhase::kPressed;
};
std::span<const Key> Keys();
// Hides the back key from the game until it has been let go.
void TakeBackKey();

// Whether a real finger has ever been on the screen.
bool TouchSeen();
// Where the free mouse points, if there is one.
std::optional<Vec2> Hover();
// A captured mouse has no pointer: it only reports its motion, and its buttons are keys.
void SetMouseCaptured(bool captured);
bool MouseCaptured();
Vec2 MouseMotion();  // counts in this frame, y up

float Wheel();  // notches in this frame, positive away from the player
// Plays this frame's wheel turn as two fingers that pinch around the pointer.
void PinchWithWheel();
bool IsWheelFinger(int id);

}  // namespace rb::input
