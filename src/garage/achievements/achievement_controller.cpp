#include "garage/achievements/achievement_controller.h"

#include "platform/scene/schema.h"

namespace rb {

void AchievementController::Describe(Schema<AchievementController>& type) {
  type.Shown("isDiscovered", &AchievementController::isDiscovered)
      .Shown("isCompleted", &AchievementController::isCompleted)
      .Field("questEnabled", &AchievementController::questEnabled)
      .Operation("Discover", &AchievementController::Discover)
      .Operation("Complete", &AchievementController::Complete);
}

void AchievementController::Discover() {}            // TODO(#8)
void AchievementController::Complete(bool, bool) {}  // TODO(#8)

}  // namespace rb
