#pragma once

#include "platform/scene/component.h"

namespace rb {

// The skin showroom of the menu.
class skinsController : public Component {
 public:
  static void Describe(Schema<skinsController>& type);
  static inline Ref<skinsController> Instance;

  // Picks the second skin's look from its remote switch.
  void RC_Skin2_SquidGame();

 private:
  void OnCreate() override;
};

}  // namespace rb
