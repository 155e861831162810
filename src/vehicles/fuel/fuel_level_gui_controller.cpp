/*
 * Drives the fuel gauge, its low-fuel warning and the animation of a refill. Levels come in
 * through SetFuelLevel, except while a fill runs: then the sequence moves the slider, and calls
 * back at the end.
 */
#include "vehicles/fuel/fuel_level_gui_controller.h"

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "platform/scene/schema.h"
#include "platform/ui/slider.h"

namespace rb {
namespace {

constexpr std::string_view kBeep = "LowFuelSound";
constexpr float kBeepPeriod = 10;      // seconds
constexpr float kFillTick = 0.05f;     // seconds
constexpr float kFillShare = 0.0125f;  // of the tank, at each tick

}  // namespace

void FuelLevelGUIController::Describe(Schema<FuelLevelGUIController>& type) {
  type.Field("fuel", &FuelLevelGUIController::fuel)
      .Field("notificator", &FuelLevelGUIController::notificator)
      .Field("fuelSlider", &FuelLevelGUIController::fuelSlider);
}

void FuelLevelGUIController::SetFuelLevel(float level, float maxLevel) {
  // Scales the level to the slider's own range: 120 of 480 on a slider that ends at 1 gives 0.25.
  if (!refillProcess) fuelSlider->SetValue(level * fuelSlider->maxValue() / maxLevel);
}

void FuelLevelGUIController::StartLowFuelNotification() {
  notificator->Show();
  CallEvery(kBeep, 0, kBeepPeriod, [] { mapManager::Instance->sounds->Audio_FuelSimpleBeep(); });
}

void FuelLevelGUIController::StopLowFuelNotification() {
  notificator->Hide();
  CancelCalls(kBeep);
}

void FuelLevelGUIController::RefillFuelSliderAnimation(CallAfterAnimationDelegate done) {
  // Without this, two fills would push the slider at once. The stopped one does not call its done.
  DiscardFillFuelSliderAnimation();
  refillProcess = Run(ShowFillFuelSliderAnimation(std::move(done)));
}

Sequence FuelLevelGUIController::ShowFillFuelSliderAnimation(CallAfterAnimationDelegate done) {
  // From empty this takes about 80 ticks of 0.05 s, some four seconds. A full slider goes straight
  // to done.
  while (fuelSlider->value() < fuelSlider->maxValue()) {
    fuelSlider->SetValue(fuelSlider->value() + fuelSlider->maxValue() * kFillShare);
    co_await Seconds(kFillTick);
  }
  done();
}

}  // namespace rb
