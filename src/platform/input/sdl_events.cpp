/*
 * Translates SDL's events into the Feed calls. PollWindow drains the queue and Handle sorts by
 * type; on the way positions become pixels from the bottom left, keys get the game's names, and
 * mouse events that SDL makes up from touches, or touches from the mouse, are dropped. Focus
 * changes also reach the runtime. Mouse capture goes the other way, from the input state to SDL.
 */
#include "platform/input/sdl_events.h"

#include <SDL.h>

#include "platform/input/devices.h"
#include "platform/render/window.h"
#include "platform/scene/runtime.h"

namespace rb::input {
namespace {

// From a share of the window, measured from its top left corner.
Vec2 ToPixels(Vec2 share) { return Vec2(share.x, 1 - share.y) * Vec2(Runtime::Get().screenSize()); }

// The mouse is reported in the window's own units, which are not pixels on a dense display.
Vec2 MousePixels(Uint32 window, int x, int y) {
  // The screen size stands in when the window is unknown. In a window of 800 by 600 units on 1600
  // by 1200 pixels, the mouse at (200, 150) is a share of (0.25, 0.25) and lands on pixel (400,
  // 900).
  glm::ivec2 size(Runtime::Get().screenSize());
  if (SDL_Window* known = SDL_GetWindowFromID(window)) SDL_GetWindowSize(known, &size.x, &size.y);
  return ToPixels(Vec2(x, y) / Vec2(size));
}

void HandleFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
  // A touch pad, or the mouse, may be reported as fingers too; only a touch screen's count.
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // The mask keeps the low 31 bits, so the id is never negative and can't be taken for the mouse
  // or the wheel.
  FeedTouch(static_cast<int>(finger.fingerId & INT32_MAX), phase, ToPixels({finger.x, finger.y}));
}

void HandleButton(const SDL_MouseButtonEvent& button) {
  // SDL reports touches as mouse events too; these have already come in as fingers.
  if (button.which == SDL_TOUCH_MOUSEID) return;
  // Moves first, so that the press lands where the click was. The zero motion adds nothing to a
  // captured mouse.
  FeedMouseMove(MousePixels(button.windowID, button.x, button.y), Vec2(0));
  if (button.button == SDL_BUTTON_LEFT) FeedMouseButton(kLeftMouseKey, button.state == SDL_PRESSED);
  if (button.button == SDL_BUTTON_RIGHT) FeedMouseButton(kRightMouseKey, button.state == SDL_PRESSED);
}

std::string NameOf(SDL_Scancode code) {
  // Android's back button takes the name of Escape, so the game knows a single back key.
  return code == SDL_SCANCODE_AC_BACK ? std::string(kBackKey) : SDL_GetScancodeName(code);
}

void HandleKey(const SDL_KeyboardEvent& key) {
  // Repeats carry no news: a key stays held until its release.
  if (key.repeat || key.keysym.scancode == SDL_SCANCODE_UNKNOWN) return;
  if (key.keysym.scancode == SDL_SCANCODE_F11 && key.state == SDL_PRESSED)
    Window::SetFullscreen(!Window::isFullscreen());
  // By position, so that W A S D lie together on every keyboard.
  FeedKey(NameOf(key.keysym.scancode), key.state == SDL_PRESSED);
}

// Releases may go to another window once the focus is lost, so everything is let go here or it
// would stay down.
void HandleFocus(bool lost) {
  if (lost) ReleaseAll();
  Runtime::Get().SetInBackground(lost);
}

void Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
      return HandleFinger(event.tfinger, TouchPhase::kBegan);
    case SDL_FINGERMOTION:
      return HandleFinger(event.tfinger, TouchPhase::kHeld);
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger, TouchPhase::kEnded);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // SDL's y runs downwards. MousePixels flips the position, but the motion has to be negated
      // here.
      return FeedMouseMove(MousePixels(event.motion.windowID, event.motion.x, event.motion.y),
                           Vec2(event.motion.xrel, -event.motion.yrel));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return HandleButton(event.button);
    case SDL_MOUSEWHEEL:
      // Keeps the fractions of a notch that smooth wheels and touch pads report.
      return FeedWheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) HandleFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) HandleFocus(false);
      return;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      return HandleFocus(event.type == SDL_APP_WILLENTERBACKGROUND);
    case SDL_QUIT:
      return Scenes::Quit();
  }
}

}  // namespace

// Has to run before BeginFrame for these events to count in the same frame.
void PollWindow() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void ApplyMouseCapture() {
  const SDL_bool wanted = MouseCaptured() ? SDL_TRUE : SDL_FALSE;
  // Compares with SDL's actual mode, so the switch is made only when the two differ.
  if (SDL_GetRelativeMouseMode() != wanted) SDL_SetRelativeMouseMode(wanted);
}

// Mouse names have no scancode and must match exactly. Others go through SDL's lookup, which
// ignores case, and back to a name: "space" gives "Space".
std::string FindKeyName(std::string_view key) {
  if (key == kLeftMouseKey || key == kRightMouseKey) return std::string(key);
  // The copy supplies the terminating zero that a string_view may lack.
  const SDL_Scancode code = SDL_GetScancodeFromName(std::string(key).c_str());
  return code == SDL_SCANCODE_UNKNOWN ? "" : NameOf(code);
}

}  // namespace rb::input
