#include "world/map/map_pointer.h"

#include "platform/scene/schema.h"

namespace rb {

void MapPointer::Describe(Schema<MapPointer>& type) { type.Shown("isTargetSet", &MapPointer::isTargetSet); }

void MapPointer::OnCreate() { Instance = this; }

}  // namespace rb
