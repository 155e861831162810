#include "core/score/update_indicator.h"

#include "platform/scene/schema.h"

namespace rb {

void UpdateIndicator::Describe(Schema<UpdateIndicator>& type) {
  type.Operation("ShowAmmoUpdate", &UpdateIndicator::ShowAmmoUpdate)
      .Operation("ShowHealthUpdate", &UpdateIndicator::ShowHealthUpdate)
      .Operation("ShowMoneyUpdate", &UpdateIndicator::ShowMoneyUpdate)
      .Operation("ShowFoodUpdate", &UpdateIndicator::ShowFoodUpdate)
      .Operation("ShowZombieMetroUpdate", &UpdateIndicator::ShowZombieMetroUpdate);
}

void UpdateIndicator::OnCreate() { Instance = this; }

void UpdateIndicator::ShowAmmoUpdate(const std::string&, const std::string&) {}  // TODO(#4)
void UpdateIndicator::ShowHealthUpdate(const std::string&) {}                    // TODO(#4)
void UpdateIndicator::ShowMoneyUpdate(const std::string&) {}                     // TODO(#4)
void UpdateIndicator::ShowFoodUpdate(const std::string&) {}                      // TODO(#4)
void UpdateIndicator::ShowZombieMetroUpdate(const std::string&) {}               // TODO(#4)

}  // namespace rb
