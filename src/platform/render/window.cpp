/*
 * Owns the single SDL window and its OpenGL ES 3.0 context. Open makes a visible window,
 * RequireContext a hidden one where no context exists yet, and both go through Create. The flag
 * `onScreen` tells the two apart: size, fullscreen and presenting touch the window only when it is
 * set.
 */
#include "platform/render/window.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <string_view>
#include "platform/base/error.h"
#include "platform/scene/runtime.h"

namespace rb {
namespace {

constexpr glm::ivec2 kSmallest{480, 270};

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
bool onScreen = false;

// Without a display SDL falls back on drivers that show nothing, which is only right when they were asked for.
bool FoundDisplay() {
  // A driver set through the hint is accepted as it is, which is how RequireContext gets past this
  // test with "offscreen".
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

void Create(const std::string& title, glm::ivec2 size, Uint32 flags) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !FoundDisplay()) {
    Fail("There is no display to open a window on.");
  }
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags | SDL_WINDOW_OPENGL);
  context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    // Copied before Close, whose own SDL calls could replace the message.
    const std::string reason = SDL_GetError();
    Window::Close();
    Fail("The graphics driver does not offer OpenGL ES 3.0 ({}).", reason);
  }
}

}  // namespace

void Window::Open(const std::string& title, glm::ivec2 size, bool fullscreen) {
  Create(title, size,
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  SDL_SetWindowMinimumSize(window, kSmallest.x, kSmallest.y);
  // A late frame is shown at once where the driver can, rather than halving the frame rate.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  // Set last, once Create has succeeded; it throws otherwise.
  onScreen = true;
}

void Window::Close() {
  // Either may be null after a failed Create. The context goes before the window it was made for.
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  context = window = nullptr;
  onScreen = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::isOpen() { return onScreen; }
bool Window::hasContext() { return context != nullptr; }

void Window::RequireContext() {
  if (context) return;
  // Has to come before Create starts the video system, which picks its driver then. The override
  // priority also beats an environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Otherwise SDL would catch Ctrl+C and turn it into a quit event.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  Create("", {16, 16}, SDL_WINDOW_HIDDEN);
}

glm::ivec2 Window::size() {
  glm::ivec2 size = Runtime::Get().screenSize();
  // The drawable size is in real pixels, which on a dense display are more than the window's own
  // units.
  if (onScreen) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  // Never 0, since the size is used as a divisor, as for the aspect in View.
  return {std::max(size.x, 1), std::max(size.y, 1)};
}

void Window::SetFullscreen(bool fullscreen) {
  if (onScreen) SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// The desktop mode's flag includes the bit tested here.
bool Window::isFullscreen() { return onScreen && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN); }

void Window::Present() {
  if (onScreen) SDL_GL_SwapWindow(window);
}

}  // namespace rb
