/*
 * Burns the fuel of the car being driven and handles its running out. Each car has its own
 * counter, and between StartCountingDownFuel and StopCountingDownFuel a repeating call takes one
 * unit from that of currentCarNumber. An empty tank mutes the car, releases its controls and opens
 * a panel. RefillFuel starts the gauge's animation, and the tank is filled when that ends or is
 * cut short.
 */
#include "vehicles/fuel/fuel_counter.h"

#include "core/hub/hub_offers.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/prefs/saved_values.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/driving.h"
#include "vehicles/fuel/engine_start_sounds.h"
#include "vehicles/fuel/fuel_level_gui_controller.h"

namespace rb {
namespace {

// With a full tank of 100, the warning level is 20 and below.
constexpr float kWarningShare = 0.2f;

}  // namespace

void FuelCounter::Describe(Schema<FuelCounter>& type) {
  type.Field("fillUpPrice", &FuelCounter::fillUpPrice)
      .Field("fuelStream", &FuelCounter::fuelStream)
      .Field("gasStationCylinders", &FuelCounter::gasStationCylinders)
      .Shown("currentFuelCounters", &FuelCounter::currentFuelCounters)
      .Shown("currentCarNumber", &FuelCounter::currentCarNumber)
      .Shown("duringRefill", &FuelCounter::duringRefill)
      .Shown("isNotificationOn", &FuelCounter::isNotificationOn)
      .Operation("RefillFuel", &FuelCounter::RefillFuel);
}

void FuelCounter::OnCreate() {
  Instance = this;
  isFuelEnabled = !Prefs::Has("RCONF_FUEL_OFF");
  // At least 1, since a full level of 0 would leave a tank empty even after a refill. The counters
  // are filled from it next, so it has to be settled first.
  fullTankFuelLevel = std::max(MirrorNumber("RCONF_FULL_TANK_LEVEL", fullTankFuelLevel), 1);
  currentFuelCounters.fill(static_cast<float>(fullTankFuelLevel));
  mapManager::OnPause.Add(this, [this] { paused = true; });
  mapManager::OnResume.Add(this, [this] { paused = false; });
}

bool FuelCounter::IsFuelTankEmpty() const {
  // No car counts as an empty tank, and the test comes first because kNoCar has no counter to look
  // up. The warning level below takes the opposite view: no car, no warning.
  return isFuelEnabled && (currentCarNumber == kNoCar || IsFuelTankEmpty(currentCarNumber));
}

bool FuelCounter::IsFuelTankNotificationLevel() const {
  return isFuelEnabled && currentCarNumber != kNoCar &&
         currentFuelCounters[currentCarNumber] <= static_cast<float>(fullTankFuelLevel) * kWarningShare;
}

void FuelCounter::StartCountingDownFuel(int carNumber) {
  if (!isFuelEnabled || !cars::ByNumber(carNumber)) return;
  currentCarNumber = carNumber;
  for (const Ref<Object>& marker : gasStationCylinders) marker->Show();
  ShowLevel();
  FuelLevelGUIController::Instance->DisplayFuelLevel();
  SetWarning(IsFuelTankNotificationLevel() && !isNotificationOn);
  emptyFuelPanelAlreadyDisplayed = false;
  IsFuelTankEmpty() ? MuteVehicleSound() : UnMuteVehicleSound();
  // Changing cars while counting only changes currentCarNumber. A second repeating call would burn
  // fuel twice as fast.
  if (!std::exchange(isCountingFuel, true)) CallEvery("RemoveFuel", 0, 1, &FuelCounter::RemoveFuel);
}

void FuelCounter::StopCountingDownFuel() {
  if (!isFuelEnabled) return;
  // Comes first because the refill belongs to currentCarNumber, which the next start may change.
  CheckIfInstantRefill();
  FuelLevelGUIController::Instance->HideFuelLevel();
  for (const Ref<Object>& marker : gasStationCylinders) marker->Hide();
  CancelCalls("RemoveFuel");
  isCountingFuel = false;
  SetWarning(false);
}

void FuelCounter::RemoveFuel() {
  // The repeating call goes on through a pause and does nothing.
  if (paused) return;
  if (!IsFuelTankEmpty()) emptyFuelPanelAlreadyDisplayed = false;
  if (duringRefill) return;
  // Tested before the unit is taken, so a tank of 100 that falls to 20 warns on the following
  // call.
  if (IsFuelTankNotificationLevel()) SetWarning(true);
  if (!IsFuelTankEmpty()) {
    --currentFuelCounters[currentCarNumber];
    // True only on the call that took the last unit, so the engine dies aloud once.
    if (IsFuelTankEmpty()) {
      mapManager::Instance->sounds->Audio_FuelEngineDead();
      SetWarning(false);
    }
    ShowLevel();
  }
  // Stands outside the block above so that a car entered with an empty tank gets the panel too.
  // The flag keeps it from opening again on each call, and is cleared once there is fuel or
  // counting starts anew.
  if (IsFuelTankEmpty() && !emptyFuelPanelAlreadyDisplayed && cars::Driven()) {
    MuteVehicleSound();
    LetGoOfTheControls();
    emptyFuelPanelAlreadyDisplayed = true;
    mapManager::Instance->offers->Open_Empty_Fuel_Tank_Panel();
  }
}

void FuelCounter::ShowLevel() {
  FuelLevelGUIController::Instance->SetFuelLevel(currentFuelCounters[currentCarNumber],
                                                 static_cast<float>(fullTankFuelLevel));
}

void FuelCounter::SetWarning(bool on) {
  // RemoveFuel asks for the warning again and again; the gauge hears only of changes.
  if (std::exchange(isNotificationOn, on) == on) return;
  FuelLevelGUIController& gauge = *FuelLevelGUIController::Instance;
  on ? gauge.StartLowFuelNotification() : gauge.StopLowFuelNotification();
}

void FuelCounter::RefillFuel() {
  duringRefill = true;
  fuelStream->Play();
  // The component may be gone when the animation ends, so the callback tests its reference first.
  FuelLevelGUIController::Instance->RefillFuelSliderAnimation([self = Ref(this)] {
    if (self) self->ExecuteAfterRefillAnimation();
  });
  SetWarning(false);
}

void FuelCounter::FinishRefill() {
  duringRefill = false;
  fuelStream->Stop();
  if (currentCarNumber != kNoCar) currentFuelCounters[currentCarNumber] = static_cast<float>(fullTankFuelLevel);
}

void FuelCounter::ExecuteAfterRefillAnimation() {
  FinishRefill();
  // The tank is full by now even if nobody sits in the car; only the sounds are left out.
  if (!cars::Driven()) return;
  mapManager::Instance->sounds->Audio_FuelBell();
  PlayCarStartSound(false);
  UnMuteVehicleSound();
}

void FuelCounter::CheckIfInstantRefill() {
  // Leaving in the middle of a refill gives the full tank at once, without the bell or the
  // starter.
  if (!duringRefill) return;
  FuelLevelGUIController::Instance->DiscardFillFuelSliderAnimation();
  FinishRefill();
  SetWarning(false);
  UnMuteVehicleSound();
}

void FuelCounter::MuteVehicleSound() {
  if (const Ref<Object> car = cars::Driven()) car->Get<VehicleControl>()->MuteVehicleSound();
}

void FuelCounter::UnMuteVehicleSound() {
  if (const Ref<Object> car = cars::Driven()) car->Get<VehicleControl>()->UnMuteVehicleSound();
}

// The pedals and the wheel are refused only when pressed, so those held as the tank runs dry would drive on.
void FuelCounter::LetGoOfTheControls() {
  if (const Ref<Object> car = cars::Driven()) {
    VehicleControl& control = *car->Get<VehicleControl>();
    control.accelFwd = control.accelBack = control.steerAmount = 0;
  }
}

void FuelCounter::PlayCarStartSound(bool isFuelTankEmpty) {
  const Ref<Object> car = cars::Driven();
  const Ref<SetEngineStartSound> start = car ? car->GetInChildren<SetEngineStartSound>() : nullptr;
  // No car, or one without this component, starts in silence.
  if (!start) return;
  isFuelTankEmpty ? start->SetNoFuelEngineStartClip() : start->SetNormalEngineStartClip();
  start->PlayStartSound();
}

}  // namespace rb
