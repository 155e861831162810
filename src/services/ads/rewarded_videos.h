#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

struct AdError;

// Hears what becomes of rewarded videos, for the whole run, and counts them in windows of 24 hours.
class ironSource_Rewarded : public Component {
 public:
  static inline Ref<ironSource_Rewarded> instance;

 private:
  void OnCreate() override;
  void OnStart() override;

  void RewardedVideoAdRewardedEvent(const std::string& placement);
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAdShowFailedEvent(const AdError& error);
  void RewardedVideoAvailabilityChangedEvent(bool available);
};

}  // namespace rb
