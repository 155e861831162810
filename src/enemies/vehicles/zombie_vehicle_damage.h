#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace rb {

// The hit points of a zombie vehicle.
class ZombieVehicleDamage : public Component {
 public:
  static void Describe(Schema<ZombieVehicleDamage>& type);

  void TakeDamage(float damage, std::string_view attackerTag);
};

}  // namespace rb
