/*
 * Opens the repair panel when the driven car, tagged as a car and without a parent, enters the
 * trigger, unless something tagged as a car left it in that same frame.
 */
#include "vehicles/repair/car_repair_activator.h"

#include "core/hub/hub_panels.h"
#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "vehicles/driving.h"

namespace rb {

void CarRepairActivator::OnTriggerEnter(Collider& other) {
  const Object& car = other.object();
  if (!car.HasTag(tags::kCar) || cars::Driven() != &car || car.parent() || Time::frame() == lastFrame) return;
  mapManager::Instance->panels->Open_CarRepair_Panel();
}

void CarRepairActivator::OnTriggerExit(Collider& other) {
  if (other.HasTag(tags::kCar)) lastFrame = Time::frame();
}

}  // namespace rb
