#pragma once

#include "platform/scene/component.h"

namespace rb {

// The list of achievements and the coins they pay.
class AchievementManager : public Component {
 public:
  static void Describe(Schema<AchievementManager>& type);
  static inline Ref<AchievementManager> Instance;

  void OpenPanel();
  void ClosePanel();
  void ShowNotification();
  void SetScrollBarToTheBottomAndAnimateLastAchievement();
  void GiveDoubleRewardForQuest();

 private:
  void OnCreate() override;
};

}  // namespace rb
