#include "vehicles/repair/car_repair_panel.h"

#include "platform/scene/schema.h"

namespace rb {

void CarRepairPanel::Describe(Schema<CarRepairPanel>& type) { type.Operation("FixDamage", &CarRepairPanel::FixDamage); }

void CarRepairPanel::OnCreate() { Instance = this; }

void CarRepairPanel::FixDamage(bool) {}  // TODO(#7)

}  // namespace rb
