#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"
#include "vehicles/car_table.h"

namespace rb {

class AudioSource;

// The fuel in each car's tank. One unit goes for each second of driving; nothing of it is saved.
class FuelCounter : public Component {
 public:
  static void Describe(Schema<FuelCounter>& type);
  static inline Ref<FuelCounter> Instance;

  void StartCountingDownFuel(int carNumber);
  void StopCountingDownFuel();
  void RefillFuel();
  // Finishes a running refill at once.
  void CheckIfInstantRefill();

  // Of the car being counted; true before there has been one.
  bool IsFuelTankEmpty() const;
  bool IsFuelTankEmpty(int carNumber) const { return currentFuelCounters.at(carNumber) <= 0; }
  bool IsFuelTankNotificationLevel() const;
  bool IsDuringRefill() const { return duringRefill; }

  // These act on the car that the player sits in, if any.
  void MuteVehicleSound();
  void UnMuteVehicleSound();
  void PlayCarStartSound(bool isFuelTankEmpty);

  int fillUpPrice = 100;  // coins
  bool isCountingFuel = false;

 private:
  static constexpr int kNoCar = -1;

  void OnCreate() override;
  void RemoveFuel();
  void SetWarning(bool on);
  void LetGoOfTheControls();
  void ShowLevel();
  void FinishRefill();
  void ExecuteAfterRefillAnimation();

  Ref<AudioSource> fuelStream;
  std::vector<Ref<Object>> gasStationCylinders;  // the stations' markers, shown to a driver

  int fullTankFuelLevel = 480;
  std::array<float, cars::kCount + 1> currentFuelCounters{};  // by car number
  int currentCarNumber = kNoCar;
  bool isFuelEnabled = true;
  bool paused = false;
  bool duringRefill = false;
  bool isNotificationOn = false;
  bool emptyFuelPanelAlreadyDisplayed = false;
};

}  // namespace rb
