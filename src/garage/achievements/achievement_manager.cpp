/*
 * Builds the scrolling list of achievements, announces the finished ones and pays their coins.
 * Controllers hand in records before OnStart, which sorts them, makes their rows and then
 * completes what the save shows to be earned; a record that comes later gets its row at once.
 * Finished records queue in activeNotifications until OpenPanel plays their marks. A claim is paid
 * directly or waits in pendingClaim while the double-reward dialog is open, and ClaimPending
 * settles it.
 */
#include "garage/achievements/achievement_manager.h"

#include "core/hub/hub_offers.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/score/score_manager.h"
#include "core/score/update_indicator.h"
#include "garage/achievements/achievement_controller.h"
#include "garage/pets/pet_selector.h"
#include "platform/animation/animator.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

constexpr char kDailyRewardOn[] = "RCONF_DAILY_REWARD_ON";
constexpr float kBadgeDelay = 1;      // seconds
constexpr float kScrollDelay = 0.2f;  // seconds
constexpr int kListMargin = 5;        // canvas units below the last row

mapManager& Hub() { return *mapManager::Instance; }

void Appear(Object& widget) {
  widget.Show();
  widget.Get<Animator>()->Play("Appear");
}

// Shows one of three widgets: the reward while unfinished, the button once finished, the claimed
// mark after payment. The record must have its row already, as menuEntry is dereferenced
// unchecked.
void ShowReward(const Achievement& achievement) {
  const Object& row = *achievement.menuEntry;
  row.Find("Reward")->SetActive(!achievement.isFinished);
  row.Find("ClaimButton")->SetActive(achievement.isFinished && !achievement.isClaimed);
  row.Find("Claimed")->SetActive(achievement.isClaimed);
}

// Leans away from the middle, so that a row near either end is not cut off.
float ScrollValueFor(int index, int count) {
  // With 9 rows, index 1 counts as row 0 and gives 1, the top; index 4 stays and gives 0.56; index
  // 8 counts as row 9 and gives 0, the bottom.
  const int row = index < count / 3 ? index - 1 : index < 2 * count / 3 ? index : index + 1;
  return 1 - static_cast<float>(row) / static_cast<float>(count);
}

}  // namespace

void AchievementManager::Describe(Schema<AchievementManager>& type) {
  using M = AchievementManager;
  // OnCreate and CatchUpWithSave dereference the achievement controllers directly, so the scene
  // has to set them.
  type.Field("achievementsPanel", &M::achievementsPanel)
      .Field("notification", &M::notification)
      .Field("achievementMenuEntryTemplate", &M::achievementMenuEntryTemplate)
      .Field("contentPanel", &M::contentPanel)
      .Field("scrollBar", &M::scrollBar)
      .Field("doubleRewardWatchVideoButton", &M::doubleRewardWatchVideoButton)
      .Field("doubleRewardNoThanksButton", &M::doubleRewardNoThanksButton)
      .Field("doubleRewardCloseButton", &M::doubleRewardCloseButton)
      .Field("doubleRewardText", &M::doubleRewardText)
      .Field("posx", &M::posx)
      .Field("posy", &M::posy)
      .Field("height", &M::height)
      .Field("achieveVipStatusAchievementController", &M::achieveVipStatusAchievementController)
      .Field("findAllMapsAchievementController", &M::findAllMapsAchievementController)
      .Field("killMadScientistAchievementController", &M::killMadScientistAchievementController)
      .Field("upgradeWatergunToAcidgunAchievementController", &M::upgradeWatergunToAcidgunAchievementController)
      .Field("findBatteryAchievementController", &M::findBatteryAchievementController)
      .Field("torchAchievementController", &M::torchAchievementController)
      .Field("startMetroEngineAchievementController", &M::startMetroEngineAchievementController)
      .Field("openTheBunkerAchievementController", &M::openTheBunkerAchievementController)
      .Field("unlockAllPetsAchievementController", &M::unlockAllPetsAchievementController)
      .Field("play7DaysAchievementController", &M::play7DaysAchievementController)
      .Field("kill5ZombiesAchievementController", &M::kill5ZombiesAchievementController)
      .Field("kill15ZombiesWithMetroAchievementController", &M::kill15ZombiesWithMetroAchievementController)
      .Field("kill50ZombiesWithCarAchievementController", &M::kill50ZombiesWithCarAchievementController)
      .Field("kill100ZombiesWithGunAchievementController", &M::kill100ZombiesWithGunAchievementController)
      .Operation("ShowNotification", &M::ShowNotification)
      .Operation("SetScrollBarToTheBottomAndAnimateLastAchievement",
                 &M::SetScrollBarToTheBottomAndAnimateLastAchievement);
}

void AchievementManager::OnCreate() {
  Instance = this;
  // With its quest disabled, the seven-day achievement ignores Discover and Complete.
  if (!Prefs::Has(kDailyRewardOn)) play7DaysAchievementController->DisableQuest();
  // Closing the dialog pays the same single reward as declining the video, so the coins are not
  // lost either way.
  for (const Ref<Button>& button : {doubleRewardNoThanksButton, doubleRewardCloseButton}) {
    button->click.Add(this, [this] { ClaimPending(1); });
  }
  // Pays nothing itself: pendingClaim stays set until GiveDoubleRewardForQuest or one of the two
  // buttons above settles it.
  doubleRewardWatchVideoButton->click.Add(this, [] { AdNetwork::ShowRewardedVideo("Rewarded_Double_Reward_Quests"); });
}

void AchievementManager::OnStart() {
  // In multiplayer listBuilt stays false, so records are stored without rows.
  if (Hub().isMultiplayerGamplay) return;
  // New records share the index kUnplaced, the largest int, so they sort behind the placed ones,
  // and the stable sort keeps them in the order they were handed in. Indexes 1, unplaced, 0,
  // unplaced become 0, 1, unplaced, unplaced, and the last two get positions 2 and 3.
  std::ranges::stable_sort(achievementsList, {}, &Achievement::index);
  for (int position = 0; position < std::ssize(achievementsList); ++position)
    AddRow(achievementsList[position], position);
  // Set before catching up, because that can reveal a hidden achievement. RegisterAchievement
  // makes a row just when this is true, and the loop above has already run.
  listBuilt = true;
  CatchUpWithSave();
}

void AchievementManager::CatchUpWithSave() {
  const int kills = Prefs::GetInt("COUNT_DEATHS_ALL");
  const int day = Prefs::GetInt("DailyRewardDay", 1);
  // What was earned before its achievement was ever shown is not paid for. These two can be earned away from the city.
  const auto settle = [](AchievementController& achievement, bool news) { achievement.Complete(!news, news); };
  // Unlike settle, leaves an achievement alone if the player has seen it before, even when the
  // save shows it earned.
  const auto catchUp = [](AchievementController& achievement, bool earned) {
    if (earned && achievement.isNews()) achievement.Complete(false, true);
  };
  if (kills >= 150 || day > 9 || Prefs::Has("Scientist_Killed")) {
    // Asks HasFirstTimeAppeared and not isNews, so a hidden achievement that is still undiscovered
    // is completed with a badge and a reward to claim. By isNews it would be marked as claimed,
    // without coins.
    settle(*achieveVipStatusAchievementController, achieveVipStatusAchievementController->HasFirstTimeAppeared());
  }
  if (Prefs::Has(kDailyRewardOn) && day >= 7)
    settle(*play7DaysAchievementController, play7DaysAchievementController->isNews());

  catchUp(*findAllMapsAchievementController, Prefs::Has("Scientist_HQ_Revealed"));
  catchUp(*killMadScientistAchievementController, Prefs::Has("Scientist_Killed"));
  catchUp(*upgradeWatergunToAcidgunAchievementController, Prefs::Has("AcidGun"));
  catchUp(*findBatteryAchievementController, Prefs::Has("Batter_Found"));
  catchUp(*torchAchievementController, Prefs::Has("Torch_Found"));
  catchUp(*startMetroEngineAchievementController, Prefs::Has("Subway_Unlocked"));
  catchUp(*openTheBunkerAchievementController, Prefs::Has("Key_bunker_Found"));
  catchUp(*unlockAllPetsAchievementController, petSelector::CheckIfAllPetsAreUnlocked());
  catchUp(*kill5ZombiesAchievementController, kills >= 5);
  catchUp(*kill15ZombiesWithMetroAchievementController, Prefs::GetInt("COUNT_DEATHS_METRO") >= 15);
  catchUp(*kill50ZombiesWithCarAchievementController, Prefs::GetInt("COUNT_DEATHS_CAR") >= 50);
  catchUp(*kill100ZombiesWithGunAchievementController, Prefs::GetInt("COUNT_DEATHS_GUN") >= 100);
}

void AchievementManager::PreRegisterAchievement(const Record& record) { achievementsList.push_back(record); }

void AchievementManager::RegisterAchievement(const Record& record) {
  achievementsList.push_back(record);
  // Before the list is built the record just waits, and OnStart gives it a row. Afterwards its
  // position is the last one: with 8 records after the push, 7.
  if (listBuilt) AddRow(record, static_cast<int>(achievementsList.size()) - 1);
}

void AchievementManager::AddRow(const Record& record, int position) {
  // Has to be tested before the index is overwritten below. It saves a new record's place, so that
  // the next visit sorts it there.
  if (record->index == Achievement::kUnplaced)
    Prefs::SetInt(Achievement::PositionKey(record->achievementName), position);
  record->index = position;
  Object& row = *Instantiate(achievementMenuEntryTemplate, &contentPanel->object());
  record->menuEntry = row;
  // With the default posx, posy and height, position 2 lies at y = -3 - 2 * 70 = -143, and the
  // content grows to 70 * 3 + 5 = 215. Rows are added in rising position, so the last one sets the
  // final size.
  row.SetLocalPosition(Vec3(posx, posy - position * height, 0));
  contentPanel->size.y = static_cast<float>(height * (position + 1) + kListMargin);
  row.Find("Title")->Get<Text>()->SetText(record->achievementName);
  row.Find("Description")->Get<Text>()->SetText(record->description);
  row.Find("Image")->Get<Image>()->SetSprite(record->icon);
  row.Find("Finished")->SetActive(record->isFinished);
  row.Find("Reward/RewardValue")->Get<Text>()->SetNumber(record->rewardCoins);
  // The handler holds its own copy of the shared pointer, so the record lives at least as long as
  // the handler.
  row.Find("ClaimButton")->Get<Button>()->click.Add(this, [this, record] { DisplayRewardedVideoOrClaim(record); });
  ShowReward(*record);
}

void AchievementManager::ShowCompleted(const Record& record, bool showNotification) {
  // A record can be completed before it has a row. Its flags are set by then, and AddRow draws
  // from them later.
  if (record->menuEntry) ShowReward(*record);
  if (showNotification) {
    // The finished mark is not played now but when the panel is next opened. Without a
    // notification it appears at once.
    AddCompletedNotificationIndex(record);
    ShowNotification();
    Hub().analytics->_Firebase_quest_completed(record->achievementName);
  } else if (record->menuEntry) {
    Appear(*record->menuEntry->Find("Finished"));
  }
}

// Those finished together, such as the scientist and the story with him, share one badge and one chime.
void AchievementManager::ShowNotification() {
  CallAfter("ShowNotification", kBadgeDelay, [this] {
    notification->Show();
    // The exchange stores this frame and returns the one before. If two calls land in frame 500,
    // the first gets -1 and chimes, the second gets 500 and stays silent.
    if (std::exchange(badgeShownInFrame, Time::frame()) != Time::frame()) Hub().sounds->AudioMap_Notification();
  });
}

void AchievementManager::OpenPanel() {
  achievementsPanel->Show();
  notification->Hide();
  // With nothing newly finished, the list stays where it was scrolled to.
  if (activeNotifications.empty()) return;
  for (const Record& record : activeNotifications) Appear(*record->menuEntry->Find("Finished"));
  // Scrolls to the one finished last, so it has to read the queue before it is cleared.
  scrollBar->SetValue(ScrollValueFor(activeNotifications.back()->index, static_cast<int>(achievementsList.size())));
  activeNotifications.clear();
  Hub().sounds->AudioMap_Quest_Done();
}

void AchievementManager::ClosePanel() { achievementsPanel->Hide(); }
bool AchievementManager::panelOpen() const { return achievementsPanel->activeSelf(); }

void AchievementManager::SetScrollBarToTheBottomAndAnimateLastAchievement() {
  // Guards back() on an empty list, and menuEntry before the rows exist.
  if (!listBuilt || achievementsList.empty()) return;
  Appear(*achievementsList.back()->menuEntry);
  CallAfter("ScrollToTheBottom", kScrollDelay, [this] { scrollBar->SetValue(0); });
  Hub().sounds->AudioMap_Quest_Discover();
}

void AchievementManager::DisplayRewardedVideoOrClaim(const Record& record) {
  // With no video to offer, the single reward is paid without a dialog. Otherwise nothing is
  // marked or saved until ClaimPending runs.
  if (!AdNetwork::IsRewardedVideoAvailable()) return Claim(*record, record->rewardCoins);
  pendingClaim = record;
  doubleRewardText->SetNumber(record->rewardCoins);
  Hub().offers->Open_Double_Reward_For_Quest_Panel();
}

void AchievementManager::GiveDoubleRewardForQuest() { ClaimPending(2); }

void AchievementManager::ClaimPending(int times) {
  // The exchange empties pendingClaim before paying, so a second call pays nothing and just closes
  // the dialog. With a reward of 100, a times of 2 pays 200.
  if (const Record record = std::exchange(pendingClaim, nullptr)) Claim(*record, times * record->rewardCoins);
  Hub().offers->Exit_Double_Reward_For_Quest_Panel();
}

void AchievementManager::Claim(Achievement& achievement, int coins) {
  achievement.isClaimed = true;
  // Hides the claim button, which keeps the row from being claimed again.
  ShowReward(achievement);
  Prefs::SetInt(Achievement::StateKey(achievement.achievementName), Achievement::kClaimed);
  ScoreManager::Instance->Earn(coins);
  Hub().sounds->Audio_Pickup_Money();
  Hub().analytics->_Firebase_money_quest_claimed();
  UpdateIndicator::Instance->ShowMoneyUpdate(fmt::format("+{}", coins));
}

}  // namespace rb
