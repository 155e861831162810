#pragma once

#include "platform/scene/component.h"

namespace rb {

// Saving the farmer, and the food he grows afterwards.
class FarmQuest : public Component {
 public:
  static void Describe(Schema<FarmQuest>& type);
  static inline Ref<FarmQuest> Instance;

  void StartFoodProduction();
  void CollectFood();
  void UpdateAfterRewardedVideo();
  void Check_Claim_RV_Status();
  void Check_Speedup_RV_Status();

  // The two video buttons of the farm's dialog.
  Ref<Object> button_RV_claim;
  Ref<Object> rvFoodSpeedUpButton;

 private:
  void OnCreate() override;
};

}  // namespace rb
