#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// The HUD's one-second popups for something gained: "+20", "FULL".
class UpdateIndicator : public Component {
 public:
  static void Describe(Schema<UpdateIndicator>& type);
  static inline Ref<UpdateIndicator> Instance;

  void ShowAmmoUpdate(const std::string& weaponName, const std::string& text);
  void ShowHealthUpdate(const std::string& text);
  void ShowMoneyUpdate(const std::string& text);
  void ShowFoodUpdate(const std::string& text);
  void ShowZombieMetroUpdate(const std::string& text);

 private:
  void OnCreate() override;
};

}  // namespace rb
