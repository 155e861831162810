/*
 * Hands text to SDL's clipboard, but only while its video subsystem is running.
 */
#include "platform/input/clipboard.h"

#include <SDL.h>

namespace rb {

void CopyToClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace rb
