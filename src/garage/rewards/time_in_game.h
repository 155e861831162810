#pragma once

#include "platform/scene/component.h"

namespace rb {

class AchievementController;

// Measures each visit to the city, for the saved total and for two achievements.
class timeInGame : public Component {
 public:
  static void Describe(Schema<timeInGame>& type);

 private:
  void OnStart() override;
  void OnDestroy() override;
  void SecondsTimer();

  Ref<AchievementController> play30MinsInOneGameAchievementController;
  Ref<AchievementController> spend4HInGameAchievementController;

  float startupTime = 0;  // seconds of this visit, at the last sample
  int sumTime = 0;        // minutes of all earlier visits
};

}  // namespace rb
