/*
 * Gives the selected car its gun in the desert and fires it whenever the clock and the shooting
 * switch allow, with no count of ammunition.
 */
#include "vehicles/guns/car_shooting_demol.h"

#include "platform/scene/schema.h"
#include "vehicles/demolition/manager.h"
#include "vehicles/driving.h"
#include "vehicles/road/move_object.h"

namespace rb {

void carShootingDemol::Describe(Schema<carShootingDemol>& type) {
  type.Base<CarGun>().Field("button_shoot", &carShootingDemol::button_shoot);
}

void carShootingDemol::OnStart() {
  const cars::Spec* car = cars::ByIndex(cars::Selected());
  isArmored = car && car->armed();
  if (isArmored) {
    Select(car->gun);
  } else {
    // With isArmored false, Reload returns false and OnFrame goes no further.
    button_shoot->Hide();
  }
}

void carShootingDemol::OnFrame() {
  // Reload stands first so that its clock runs even while shooting is off.
  if (!Reload() || !Manager::isShootingCarEnabled) return;
  const std::optional<RayHit> hit = Aim();
  Fire(hit);
  if (!hit) return;
  if (const auto traffic = hit->object().Get<MoveObject>()) traffic->PerformCrashDemolishion();
  DamageBuilding(hit->object());
}

}  // namespace rb
