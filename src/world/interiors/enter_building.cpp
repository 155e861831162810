#include "world/interiors/enter_building.h"

#include "platform/scene/schema.h"

namespace rb {

void enterBuilding::Describe(Schema<enterBuilding>& type) { type.Static("isInsideBuilding", isInsideBuilding); }

}  // namespace rb
