/*
 * Turns a car's stay in a trigger into one offer of fuel. Entering arms the bay and restarts its
 * clock, staying runs the clock and opens the panel, and leaving disarms it.
 */
#include "vehicles/fuel/fuel_dispenser.h"

#include "core/hub/hub_offers.h"
#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "platform/physics/collider.h"
#include "vehicles/driving.h"
#include "vehicles/fuel/fuel_counter.h"

namespace rb {
namespace {

constexpr float kSecondsToServe = 1;

}  // namespace

// A car left in the bay must not order fuel for the one being driven elsewhere.
bool FuelDispenser::Counts(const Collider& other) const {
  // A frame that saw an exit counts nothing more, so an enter or stay reported later in that frame
  // cannot arm the bay again.
  return other.HasTag(tags::kCar) && other.name() == "Collision_pickup" && FuelCounter::Instance->isCountingFuel &&
         cars::Driven() == &other.owner() && Time::frame() != lastFrame;
}

void FuelDispenser::OnTriggerEnter(Collider& other) {
  if (!Counts(other)) return;
  timer = 0;
  isActivated = true;
}

void FuelDispenser::OnTriggerStay(Collider& other) {
  if (!isActivated || !Counts(other) || FuelCounter::Instance->IsDuringRefill()) return;
  timer += Time::delta();
  if (timer <= kSecondsToServe) return;
  // Disarmed as the panel opens, so the offer waits for the next entry.
  isActivated = false;
  FuelCounter::Instance->MuteVehicleSound();
  mapManager::Instance->offers->Open_Fuel_Dispenser_Panel();
}

void FuelDispenser::OnTriggerExit(Collider& other) {
  if (!Counts(other)) return;
  isActivated = false;
  lastFrame = Time::frame();
}

}  // namespace rb
