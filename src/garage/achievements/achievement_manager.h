#pragma once

#include <memory>
#include <vector>

#include "platform/scene/scenes.h"

namespace rb {

class AchievementController;
class Button;
class Rect;
class ScrollList;
class Text;
struct Achievement;

// The list of achievements and the coins they pay. At its start it completes those that the save has earned already.
class AchievementManager : public Component {
 public:
  using Record = std::shared_ptr<Achievement>;

  static void Describe(Schema<AchievementManager>& type);
  static inline Ref<AchievementManager> Instance;

  void OpenPanel();
  void ClosePanel();
  bool panelOpen() const;
  // The badge on the HUD's button, after a moment.
  void ShowNotification();
  void SetScrollBarToTheBottomAndAnimateLastAchievement();
  void GiveDoubleRewardForQuest();

  // Before the list is built: one that is known from the start.
  void PreRegisterAchievement(const Record& record);
  // One that was hidden until now; it goes to the end of the list.
  void RegisterAchievement(const Record& record);
  void ShowCompleted(const Record& record, bool showNotification);

 private:
  void OnCreate() override;
  void OnStart() override;
  void CatchUpWithSave();

  void AddRow(const Record& record, int position);
  void AddCompletedNotificationIndex(const Record& record) { activeNotifications.push_back(record); }
  void DisplayRewardedVideoOrClaim(const Record& record);
  void Claim(Achievement& achievement, int coins);
  // Pays what the double-reward dialog was opened for, and closes it.
  void ClaimPending(int times);

  Ref<Object> achievementsPanel, notification;
  Prefab achievementMenuEntryTemplate;
  Ref<Rect> contentPanel;
  Ref<ScrollList> scrollBar;
  Ref<Button> doubleRewardWatchVideoButton, doubleRewardNoThanksButton, doubleRewardCloseButton;
  Ref<Text> doubleRewardText;
  // Canvas units: the first row's place, and the pitch of the rows.
  int posx = 0;
  int posy = -3;
  int height = 70;

  // Those that the save can show to be earned.
  Ref<AchievementController> achieveVipStatusAchievementController, findAllMapsAchievementController,
      killMadScientistAchievementController, upgradeWatergunToAcidgunAchievementController,
      findBatteryAchievementController, torchAchievementController, startMetroEngineAchievementController,
      openTheBunkerAchievementController, unlockAllPetsAchievementController, play7DaysAchievementController,
      kill5ZombiesAchievementController, kill15ZombiesWithMetroAchievementController,
      kill50ZombiesWithCarAchievementController, kill100ZombiesWithGunAchievementController;

  std::vector<Record> achievementsList;
  std::vector<Record> activeNotifications;  // finished since the panel was last opened
  Record pendingClaim;
  bool listBuilt = false;
  int badgeShownInFrame = -1;
};

}  // namespace rb
