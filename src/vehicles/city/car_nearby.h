#pragma once

#include <string>

#include "platform/scene/component.h"
#include "vehicles/car_table.h"

namespace rb {

// Lets the player walk up to a parked car, get in and get out again. It sits on a trigger below the player.
class carNearby : public Component {
 public:
  static void Describe(Schema<carNearby>& type);
  static inline Ref<carNearby> Instance;

  void Enter_Car();
  void Exit_Car();
  void Car_Blocked();
  void DisableCarNearByButtons();
  const std::string& GetLastCarNearbyName() const { return carName; }

  std::string carName;  // of the car he last came near

 private:
  void OnLoaded() override { Instance = this; }  // the player may start hidden
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Enter_Car_Addon(const cars::Spec& spec);
  void StepOut(const Object& car);

  Ref<Object> playerTransform;
  Ref<Object> carTransform;
  bool doOnce = false;   // the tutorial has been told that he stands at a car
  bool doOnce2 = false;  // and that he got in
};

}  // namespace rb
