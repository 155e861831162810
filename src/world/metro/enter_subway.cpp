#include "world/metro/enter_subway.h"

#include "platform/scene/schema.h"

namespace rb {

void enterSubway::Describe(Schema<enterSubway>& type) { type.Static("isInSubway", isInSubway); }

}  // namespace rb
