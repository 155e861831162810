/*
 * Writes the speed and gear texts, passes driving input on to the car driven last, and runs the
 * horn and the emergency lights. The throttle, reverse and steering inputs go through IfFuelled,
 * which turns them to zero on an empty tank in the city, while the handbrake and shift go straight
 * to carScript. PLValue remembers whether the siren is on, so one button can serve for both
 * directions.
 */
#include <fmt/format.h>

#include "core/hub/hub_offers.h"
#include "core/hub/map_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/text.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/car/cop_lights.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/city/add_car_simulator.h"
#include "vehicles/driving.h"
#include "vehicles/fuel/fuel_counter.h"

namespace rb {
namespace {

constexpr float kMphPerKmh = 0.6213712f;

}  // namespace

// Speedometer_Choose has to supply the texts first; until then this does nothing. The gear is set
// on each call, the speed only when its whole number changes.
void VehicleCamera::ShowReadouts() {
  if (!speedometerTxt) return;
  // This test comes first, so a car that is nearly still shows N whatever gear it is in.
  if (carScript->speed <= 1) {
    gearTxt->SetText("N");
  } else if (carScript->currentGear == 0) {
    gearTxt->SetText("R");
  } else {
    gearTxt->SetNumber(carScript->currentGear);
  }

  // Speed is kept in km/h and converted only for display: 100 km/h gives 62.1, shown as 62 MPH.
  const int speed = FloorToInt(carScript->speed * (showsMph ? kMphPerKmh : 1));
  if (std::exchange(shownSpeed, speed) == speed) return;
  const std::string_view unit = showsMph ? "MPH" : "KM/H";
  char text[40];
  // The buffer has no terminating zero, so the text's end is the pointer that format_to_n returns.
  speedText->SetText({text, fmt::format_to_n(text, sizeof text, "{} <size=17>{}</size>", speed, unit).out});
  speedometerTxt->SetText({text, fmt::format_to_n(text, sizeof text, "{}\n{}", speed, unit).out});
}

// An amount of 0, as when a control is let go, also returns 0 on an empty tank but sets off
// neither the sound nor the panel. During a refill the sound still plays and the panel stays shut.
float VehicleCamera::IfFuelled(float amount) const {
  if (!cars::InCity() || !FuelCounter::Instance->IsFuelTankEmpty()) return amount;
  if (amount != 0 && cars::Driven()) {
    FuelCounter::Instance->PlayCarStartSound(true);
    if (!FuelCounter::Instance->IsDuringRefill()) mapManager::Instance->offers->Open_Empty_Fuel_Tank_Panel();
  }
  return 0;
}

void VehicleCamera::CarAccelForward(float amount) {
  if (carScript) carScript->accelFwd = IfFuelled(amount);
}

void VehicleCamera::CarAccelBack(float amount) {
  if (carScript) carScript->accelBack = IfFuelled(amount);
}

void VehicleCamera::CarSteer(float amount) {
  if (carScript) carScript->steerAmount = IfFuelled(amount);
}

void VehicleCamera::CarHandBrake(bool held) {
  if (carScript) carScript->brake = held;
}

void VehicleCamera::CarShift(bool held) {
  if (carScript) carScript->shift = held;
}

float VehicleCamera::CarSpeedJumpCheck() const { return carScript ? carScript->speed : 0; }

void VehicleCamera::Horn_Car() { audioSourceCam->PlayOneShot(horn_car); }

void VehicleCamera::PoliceLightSwitch() {
  if (!target || !target->Get<copLights>()) return;
  if (PLValue == 1) return Signals_Car_TurnOFF();
  PLValue = 1;
  // Signals_Car shows the signals object but does not touch copLights, so it is enabled here.
  target->Get<copLights>()->SetEnabled(true);
  Signals_Car();
}

void VehicleCamera::Signals_Car() {
  isSignalOn = true;
  cars::SetShown(target->Get<CarParts>()->signals, true);
  if (cars::InCity()) {
    AddCarSimulator::Instance->Manage_FrontLights_SignalsON();
  } else if (cars::IsDark()) {
    // Outside the city the car's own lights are hidden in the dark while the signals are on;
    // Signals_Car_TurnOFF shows them again.
    carScript->car_lights->Hide();
  }
}

// It looks at every car, since the player may already have left the one whose siren is on.
void VehicleCamera::Signals_Car_TurnOFF() {
  isSignalOn = false;
  PLValue = 0;
  for (const Ref<CarParts>& car : cars_) {
    // Cars that are gone or have no signals are skipped; one with signals is expected to carry
    // copLights too.
    if (!car || !car->signals) continue;
    car->signals->Hide();
    car->Get<copLights>()->SetEnabled(false);
  }
  if (cars::InCity()) {
    AddCarSimulator::Instance->Manage_FrontLights_SignalsOFF();
  } else if (cars::IsDark() && carScript) {
    carScript->car_lights->Show();
  }
}

}  // namespace rb
