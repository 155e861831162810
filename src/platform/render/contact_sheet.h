#pragma once

#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace rb {

// The models side by side, each shown as `style` says and labelled with its name and triangles. A broken model gets a
// red cell, and its message is added to `faults`.
Bitmap DrawContactSheet(const std::vector<std::string>& models, Portrait style, std::vector<std::string>& faults);

}  // namespace rb
