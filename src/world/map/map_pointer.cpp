#include "world/map/map_pointer.h"

#include "platform/scene/schema.h"

namespace rb {

void MapPointer::Describe(Schema<MapPointer>& type) { type.Shown("isTargetSet", &MapPointer::isTargetSet); }

void MapPointer::OnCreate() { Instance = this; }

void MapPointer::SetMapTarget(Vec3, Quat) {}  // TODO(#9)
void MapPointer::RemovePlayerTarget() {}      // TODO(#9)

}  // namespace rb
