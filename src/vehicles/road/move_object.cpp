#include "vehicles/road/move_object.h"

#include "platform/scene/schema.h"

namespace rb {

void MoveObject::Describe(Schema<MoveObject>& type) {
  type.Operation("PerformCrashDemolishion", &MoveObject::PerformCrashDemolishion);
}

void MoveObject::PerformCrashDemolishion() {}  // TODO(#7)

}  // namespace rb
