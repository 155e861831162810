#include "world/farm/farm_quest.h"

#include "platform/scene/schema.h"

namespace rb {

void FarmQuest::Describe(Schema<FarmQuest>& type) {
  type.Optional("button_RV_claim", &FarmQuest::button_RV_claim)
      .Optional("rvFoodSpeedUpButton", &FarmQuest::rvFoodSpeedUpButton)
      .Operation("StartFoodProduction", &FarmQuest::StartFoodProduction)
      .Operation("CollectFood", &FarmQuest::CollectFood)
      .Operation("UpdateAfterRewardedVideo", &FarmQuest::UpdateAfterRewardedVideo)
      .Operation("Check_Claim_RV_Status", &FarmQuest::Check_Claim_RV_Status)
      .Operation("Check_Speedup_RV_Status", &FarmQuest::Check_Speedup_RV_Status);
}

void FarmQuest::OnCreate() { Instance = this; }

void FarmQuest::StartFoodProduction() {}       // TODO(#9)
void FarmQuest::CollectFood() {}               // TODO(#9)
void FarmQuest::UpdateAfterRewardedVideo() {}  // TODO(#9)
void FarmQuest::Check_Claim_RV_Status() {}     // TODO(#9)
void FarmQuest::Check_Speedup_RV_Status() {}   // TODO(#9)

}  // namespace rb
