#pragma once

namespace rb::input {

// Takes in all that has happened to the window: fingers, keys and the mouse, losing the foreground, being closed.
void PollWindow();
// Hides and holds the system's pointer while the interface has the mouse captured. Call once a frame.
void ApplyMouseCapture();

}  // namespace rb::input
