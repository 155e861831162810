#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace rb {

// The hit points of a drivable car.
class VehicleDamage : public Component {
 public:
  static void Describe(Schema<VehicleDamage>& type);

  void RemoveCarHitPoints(float value, std::string_view attackerTag);

  float currentHitPoints = 100;
};

}  // namespace rb
