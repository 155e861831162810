#include "core/pickups/pickup_generator.h"

#include "platform/scene/schema.h"

namespace rb {

void PickupGenerator::Describe(Schema<PickupGenerator>& type) {
  type.Operation("DestroyAllGeneratedPickups", &PickupGenerator::DestroyAllGeneratedPickups);
}

void PickupGenerator::OnCreate() { Instance = this; }

void PickupGenerator::GeneratePickup(Vec3, Quat, int) {}  // TODO(#4)
void PickupGenerator::GenerateCoin(Vec3, Quat, int) {}    // TODO(#4)
void PickupGenerator::DestroyAllGeneratedPickups() {}     // TODO(#4)

}  // namespace rb
