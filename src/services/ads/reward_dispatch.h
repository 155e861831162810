#pragma once

#include "platform/scene/object.h"

namespace rb {

// Grants what a watched video has earned. The open panel decides, never the placement.
void GrantRewardOfOpenPanel();

inline bool IsShown(const Object* panel) { return panel && panel->active(); }

}  // namespace rb
