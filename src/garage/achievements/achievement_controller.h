#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace rb {

// One achievement.
class AchievementController : public Component {
 public:
  static void Describe(Schema<AchievementController>& type);

  void Discover();
  // `setClaimed` completes it without a reward.
  void Complete(bool showNotification, bool setClaimed);

  Event<> achievementCompleted;
  bool isDiscovered = false;
  bool isCompleted = false;
  bool questEnabled = true;
};

}  // namespace rb
