#pragma once

#include <memory>
#include <string>

#include "garage/achievements/achievement.h"
#include "platform/scene/calls.h"
#include "platform/scene/component.h"

namespace rb {

// One achievement, for the game to reveal and complete. In a scene without a list it only keeps its saved state.
class AchievementController : public Component {
 public:
  static void Describe(Schema<AchievementController>& type);

  // Adds a hidden achievement to the end of the list.
  void Discover();
  // `setClaimed` completes it without a reward.
  void Complete(bool showNotification, bool setClaimed);
  void DisableQuest() { questEnabled = false; }

  bool HasFirstTimeAppeared() const { return firstTimeAppeared; }
  bool IsDiscovered() const { return isDiscovered; }
  bool IsCompleted() const { return isCompleted; }
  bool IsQuestEnabled() const { return questEnabled; }
  // The player had not seen it before this visit.
  bool isNews() const { return firstTimeAppeared || (hasToBeDiscovered && !isDiscovered); }

  Calls achievementCompleted;
  Calls achievementDiscovered;
  bool isDiscovered = false;
  bool isCompleted = false;
  bool questEnabled = true;

 private:
  void OnCreate() override;
  std::string key() const { return Achievement::StateKey(achievementName); }
  void MakeRecord(int state, int index);
  // False when it was known already.
  bool Reveal(bool finished);

  std::string achievementName;  // also its saved key: never change it
  std::string destription;
  Sprite icon;
  int rewardCoins = 100;
  bool hasToBeDiscovered = false;

  bool firstTimeAppeared = false;
  std::shared_ptr<Achievement> achievementObject;
};

}  // namespace rb
