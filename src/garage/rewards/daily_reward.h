#pragma once

#include "platform/scene/component.h"

namespace rb {

// The calendar of daily rewards.
class DailyReward : public Component {
 public:
  static void Describe(Schema<DailyReward>& type);
  static inline Ref<DailyReward> Instance;

  void InitDailyReward();
  void CloseDailyRewardPanel();

 private:
  void OnCreate() override;
};

}  // namespace rb
