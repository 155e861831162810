#pragma once

#include "platform/scene/component.h"

namespace rb {

// The showroom in which a car is chosen for Demolition.
class MenuShowroom : public Component {
 public:
  static void Describe(Schema<MenuShowroom>& type);

  void Set_Cheaper_Police_Car();
};

}  // namespace rb
