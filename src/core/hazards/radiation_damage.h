#pragma once

#include "platform/scene/component.h"

namespace rb {

// A zone that hurts the player at intervals for as long as he stays in it on foot.
class radiationDamage : public Component {
 public:
  void CancelRadiation();

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void Start_Radiation_Damage();
};

}  // namespace rb
