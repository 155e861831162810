#pragma once

#include <string>

namespace rb {

// Does nothing when there is no window.
void CopyToClipboard(const std::string& text);

}  // namespace rb
