#include "vehicles/city/add_car_simulator.h"

#include "platform/physics/body.h"
#include "platform/scene/schema.h"
#include "vehicles/car/car_parts.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/car/vehicle_damage.h"
#include "vehicles/city/car_nearby.h"
#include "vehicles/driving.h"
#include "vehicles/fuel/engine_start_sounds.h"
#include "vehicles/fuel/fuel_counter.h"
#include "vehicles/hints/features_gui_controller.h"
#include "vehicles/radio/asset_car_radio.h"

namespace rb {
namespace {

constexpr std::string_view kEnable = "EnableOnly";
constexpr float kSecondsToRollOut = 4;  // a car that was left has this long to come to rest
constexpr float kSecondsToStart = 0.45f;
constexpr float kStartDelayPerIndex = 0.01f;
constexpr float kStandOff = 4;         // to the car's left
constexpr float kRestingSpeed = 0.5f;  // units a second
constexpr float kSettleCheck = 0.25f;  // seconds

}  // namespace

void AddCarSimulator::Describe(Schema<AddCarSimulator>& type) {
  type.Field("playerTrans", &AddCarSimulator::playerTrans)
      .Field("carTransform", &AddCarSimulator::carTransform)
      .Operation("ConfigureCar", &AddCarSimulator::ConfigureCar)
      .Operation("Set_Player_Parent", &AddCarSimulator::Set_Player_Parent);
}

void AddCarSimulator::Player_Character() {
  ShowAsDriven(cars::kOnFoot);
  CancelCalls(kEnable);
  CallAfter(kEnable, kSecondsToRollOut, [this] {
    if (cars::PlayerOnFoot()) EnableOnly(cars::kOnFoot);
  });
}

void AddCarSimulator::ConfigureCar(int index) {
  const cars::Spec* spec = cars::ByIndex(index);
  if (!spec) return;
  SetEngineStartSound& start = *carTransform[index]->Get<CarParts>()->soundsObj->Get<SetEngineStartSound>();
  FuelCounter::Instance->IsFuelTankEmpty(spec->number) ? start.SetNoFuelEngineStartClip()
                                                       : start.SetNormalEngineStartClip();
  ShowAsDriven(index);
  CancelCalls(kEnable);
  CallAfter(kEnable, kSecondsToStart + kStartDelayPerIndex * static_cast<float>(index),
            [this, index] { EnableOnly(index); });
}

void AddCarSimulator::ShowAsDriven(int index) {
  const bool dark = cars::IsDark();
  for (int i = 0; i < cars::kCount; ++i) {
    const CarParts& parts = *carTransform[i]->Get<CarParts>();
    parts.citizenObj->SetActive(i == index);
    parts.soundsObj->SetActive(i == index);
    if (!dark) continue;
    const VehicleControl& control = *parts.Get<VehicleControl>();
    control.car_lights->SetActive(i == index);
    control.car_lights_back->SetActive(i == index);
  }
}

void AddCarSimulator::EnableOnly(int index) {
  bool settling = false;
  for (int i = 0; i < cars::kCount; ++i) {
    VehicleControl& control = *carTransform[i]->Get<VehicleControl>();
    control.SetEnabled(i == index);
    // One that is still in the air must land first, and one still rolling is left to its brakes, or it would stop
    // dead; each is put to sleep once it is at rest.
    Body& body = *control.Get<Body>();
    const bool rolling = Length(body.velocity()) > kRestingSpeed;
    i == index || !control.grounded || rolling ? body.WakeUp() : body.Sleep();
    settling = settling || (i != index && rolling);
  }
  if (settling) CallAfter(kEnable, kSettleCheck, [this, index] { EnableOnly(index); });
}

void AddCarSimulator::Set_Player_Parent() {
  const int carNumber = cars::Selected();
  AssetCarRadio::Instance->PlayMusic();
  if (carNumber != cars::kOnFoot) {
    Object& car = *carTransform[carNumber];
    car.Get<VehicleDamage>()->ShowOnHud();
    playerTrans->SetParent(&car);
    playerTrans->SetPosition(car.position() - car.right() * kStandOff);
    playerTrans->Hide();
  }
  // Hidden, he never leaves the car he stood by, whose prompt would come back with him far from it.
  carNearby::Instance->DisableCarNearByButtons();
  featuresGUIController::Instance->ExitCar_UI_Enabled();
}

void AddCarSimulator::SetSirenCarLights(bool on) {
  const cars::Spec* spec = cars::ByIndex(cars::Selected());
  if (spec && spec->hasSiren && cars::IsDark()) {
    carTransform[spec->index()]->Get<VehicleControl>()->car_lights->SetActive(on);
  }
}

}  // namespace rb
