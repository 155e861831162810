#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// Lets the player walk up to a parked car, get in and get out again.
class carNearby : public Component {
 public:
  static void Describe(Schema<carNearby>& type);
  static inline Ref<carNearby> Instance;

  void Enter_Car();
  void Exit_Car();
  void Car_Blocked();
  void DisableCarNearByButtons();

  std::string carName;  // of the car he last came near

 private:
  void OnCreate() override;
};

}  // namespace rb
