#include "garage/rewards/daily_reward.h"

#include "platform/scene/schema.h"

namespace rb {

void DailyReward::Describe(Schema<DailyReward>& type) {
  type.Operation("InitDailyReward", &DailyReward::InitDailyReward)
      .Operation("CloseDailyRewardPanel", &DailyReward::CloseDailyRewardPanel);
}

void DailyReward::OnCreate() { Instance = this; }

void DailyReward::InitDailyReward() {}        // TODO(#8)
void DailyReward::CloseDailyRewardPanel() {}  // TODO(#8)

}  // namespace rb
