#include "world/props/destroy_controller.h"

#include "platform/scene/schema.h"

namespace rb {

void destroyController::Describe(Schema<destroyController>& type) {
  type.Operation("TakeDamage_Building", &destroyController::TakeDamage_Building);
}

void destroyController::TakeDamage_Building(float) {}  // TODO(#9)

}  // namespace rb
