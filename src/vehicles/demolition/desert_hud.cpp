#include "vehicles/demolition/desert_hud.h"

#include "platform/scene/schema.h"
#include "vehicles/demolition/manager.h"

namespace rb {

void DesertHud::Describe(Schema<DesertHud>& type) {
  type.Operation("ShootCar_OnPointerDown", &DesertHud::ShootCar_OnPointerDown)
      .Operation("ShootCar_OnPointerUp", &DesertHud::ShootCar_OnPointerUp)
      .Operation("NOSEnabled", &DesertHud::NOSEnabled)
      .Operation("NOSDisabled", &DesertHud::NOSDisabled);
}

void DesertHud::ShootCar_OnPointerDown() { Manager::isShootingCarEnabled = true; }
void DesertHud::ShootCar_OnPointerUp() { Manager::isShootingCarEnabled = false; }

void DesertHud::NOSEnabled() {}   // TODO(#7)
void DesertHud::NOSDisabled() {}  // TODO(#7)

}  // namespace rb
