#pragma once

#include <glm/vec2.hpp>
#include <string>

namespace rb {

// The one window and its OpenGL ES context. Until Open is called the game has only a size, and pictures are drawn
// off screen in a context that is made when the first one is asked for.
class Window {
 public:
  // Throws one plain sentence when there is no display or no OpenGL ES 3.
  static void Open(const std::string& title, glm::ivec2 size, bool fullscreen);
  static void Close();
  static bool isOpen();

  static glm::ivec2 size();  // pixels
  static void SetFullscreen(bool fullscreen);
  static bool isFullscreen();
  static void Present();

  // For the renderer.
  static void RequireContext();
  static bool hasContext();
};

}  // namespace rb
