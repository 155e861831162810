#pragma once

union SDL_Event;

namespace rb::input {

// Takes the fingers, keys and mouse out of the window's events, and ignores the rest.
void HandleSdlEvent(const SDL_Event& event);
// Hides and holds the system's pointer while the interface has the mouse captured. Call once a frame.
void ApplyMouseCapture();

}  // namespace rb::input
