#pragma once

#include "platform/scene/component.h"

namespace rb {

class AchievementController;

// The saved counts of zombies killed, and what each milestone earns. Nothing is counted in a match.
class KillCounters : public Component {
 public:
  static void Describe(Schema<KillCounters>& type);
  static inline Ref<KillCounters> Instance;

  void CountKill();
  void CountCarKill();
  void CountGunKill();
  void CountMetroKill();

 private:
  void OnCreate() override { Instance = this; }

  Ref<AchievementController> kill5ZombiesAchievementController;
  Ref<AchievementController> kill15ZombiesWithMetroAchievementController;
  Ref<AchievementController> kill50ZombiesWithCarAchievementController;
  Ref<AchievementController> kill100ZombiesWithGunAchievementController;
  Ref<AchievementController> achieveVipStatusAchievementController;
  Ref<AchievementController> visit4MetrostationsoAchievementController;
};

}  // namespace rb
