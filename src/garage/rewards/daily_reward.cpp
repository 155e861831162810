/*
 * Pays one reward for each 24 hours waited: coins on the first kCoinDays days and a mystery box
 * after that. The time of the last claim and the number of days claimed are kept in Prefs, and the
 * rest is worked out from them. InitDailyReward sets the panel up and starts ClockUpdate, which
 * each second switches between waiting and due. Claim runs as a sequence that restarts the wait,
 * pays, saves the day and closes the panel once the prize has been shown.
 */
#include "garage/rewards/daily_reward.h"

#include <limits>

#include "core/navigator/return_button.h"
#include "core/prefs/saved_values.h"
#include "core/weapons/weapon_table.h"
#include "garage/menu/garage.h"
#include "garage/menu/menu_sounds.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/services/remote_config.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads/menu_ads.h"
#include "services/analytics/menu_analytics.h"

namespace rb {
namespace {

constexpr std::string_view kTimerKey = "DailyRewardTimer";
constexpr std::string_view kDayKey = "DailyRewardDay";
constexpr std::string_view kLowKey = "DailyRewardLow";

constexpr std::chrono::seconds DAILY_REWARD_INTERVAL = std::chrono::hours(24);
constexpr float kPrizeSeconds = 5;
constexpr float kVideoLoadSeconds = 5;
// Indexed by coin day from 0, so it needs at least kCoinDays entries.
constexpr std::array kLowCoins{100, 150, 200, 250};
constexpr int kCarIconOffset = 8;

constexpr Color kDue{1, 1, 1, 1};
constexpr Color kClaimed{0.2f, 0.3f, 0.2f, 1};
constexpr Color kToCome{0.2f, 0.2f, 0.2f, 1};

// The upper limit leaves room for the 1 that callers add, which would otherwise overflow; a
// negative saved value reads as 0.
int DaysClaimed() { return std::clamp(Prefs::GetInt(kDayKey), 0, std::numeric_limits<int>::max() - 1); }

// Seconds. A save that was wiped under the running calendar has the whole wait ahead.
double GetTimeSpanFromLastClaim() { return SecondsSinceSavedTime(kTimerKey).value_or(0); }
// A claim 23 hours ago leaves 3600, and one 25 hours ago gives -3600, which IsDue takes as due. At
// exactly 0 the day is not due yet.
double SecondsLeft() { return static_cast<double>(DAILY_REWARD_INTERVAL.count()) - GetTimeSpanFromLastClaim(); }
bool IsDue() { return SecondsLeft() < 0; }

// A clock set back leaves more than a day to wait; the countdown holds at a whole day until it catches up.
std::string Countdown() {
  const double whole = static_cast<double>(DAILY_REWARD_INTERVAL.count());
  // Fractions of a second are cut off: 3725.9 seconds left reads 01:02:05. While a claim is due
  // the text stays at 00:00:00.
  const auto seconds = static_cast<int64_t>(std::clamp(SecondsLeft(), 0.0, whole));
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int BadgeOf(int weapon) { return weapon == weapons::kRocketLauncher ? 1 : weapon == weapons::kGrenade ? 2 : 0; }

}  // namespace

void DailyReward::Describe(Schema<DailyReward>& type) {
  type.Static("isShownAfterGameOpen", isShownAfterGameOpen)
      .Field("mysteryBox", &DailyReward::mysteryBox)
      .Field("dailyRewardPanel", &DailyReward::dailyRewardPanel)
      .Field("claimButton", &DailyReward::claimButton)
      .Field("checkRewardButton", &DailyReward::checkRewardButton)
      .Field("checkRewardIcon", &DailyReward::checkRewardIcon)
      .Field("checkVideoElements", &DailyReward::checkVideoElements)
      .Field("timer", &DailyReward::timer)
      .Field("menuTimer", &DailyReward::menuTimer)
      .Field("mysteryBoxText", &DailyReward::mysteryBoxText)
      .Field("days", &DailyReward::days)
      .Field("blowEffects", &DailyReward::blowEffects)
      .Field("daysText", &DailyReward::daysText)
      .Field("randomRewardAnimatedIcon", &DailyReward::randomRewardAnimatedIcon)
      .Field("icons", &DailyReward::icons)
      .Field("bullet_icons", &DailyReward::bullet_icons)
      .Shown("isRewardButtonBlinking", &DailyReward::isRewardButtonBlinking)
      .Operation("ShowDailyRewardPanel", &DailyReward::ShowDailyRewardPanel)
      .Operation("CloseDailyRewardPanel", &DailyReward::CloseDailyRewardPanel)
      .Operation("Claim", &DailyReward::Claim);
}

void DailyReward::OnCreate() {
  Instance = this;
  if (Prefs::Has("RCONF_DAILY_REWARD_ON")) return InitDailyReward();
  dailyRewardPanel->Hide();
  menuTimer->object().Hide();
  checkRewardButton->Hide();
}

void DailyReward::InitDailyReward() {
  if (!Prefs::Has(kLowKey)) {
    // Decided once and saved, so a later change of the remote setting does not alter the amounts
    // for this player. A save that has the V1.04 key gets the normal ones.
    Prefs::SetInt(kLowKey, !Prefs::Has("V1.04") && RemoteConfig::GetBool("rconf_daily_reward_low"));
  }
  if (Prefs::GetInt(kLowKey) == 1) {
    // This changes the payment as well as the look, since ClaimDay pays what the caption says: day
    // 2 becomes 150.
    for (int day = 0; day < kCoinDays; ++day) daysText[day]->SetNumber(kLowCoins[day]);
  }
  // A missing key restarts the days from 0. A key that holds no readable time keeps the day count
  // and restarts the wait below.
  if (!Prefs::Has(kTimerKey)) Prefs::SetInt(kDayKey, 0);
  if (!SavedTime(kTimerKey)) SaveTime(kTimerKey);

  // Read once, so that the button, the panel and the tiles agree even if the wait ends during this
  // method.
  const bool due = IsDue();
  menuTimer->object().Show();
  checkRewardButton->Show();
  claimButton->SetActive(due);
  dailyRewardPanel->SetActive(due);
  // Adds 1 when due: with 2 days claimed, tile 3 is the one to claim.
  EnableCurrentClaim(DaysClaimed() + due);
  // Must come before the flag is set: on the first opening the video hint then waits 5 seconds for
  // an ad to load, and later ones check at once.
  if (due) CheckVideoElements();
  isShownAfterGameOpen = true;
  ResetBox();
  // Keeps a repeated run of this method from leaving two clocks going.
  CancelCalls("ClockUpdate");
  CallEvery("ClockUpdate", 0, 1, &DailyReward::ClockUpdate);
}

// Takes the day reached, counted from 1. For day 3 when due, tiles 0 and 1 are claimed, tile 2 is
// due and the rest are to come; when not due, tile 2 is claimed too. Days beyond kTiles stay on
// the last tile, and day 0 marks none.
void DailyReward::EnableCurrentClaim(int day) {
  const int reached = std::min(day, kTiles);
  for (int tile = 0; tile < kTiles; ++tile) {
    const bool due = tile == reached - 1 && IsDue();
    if (due) days[tile]->object().MoveToLast();
    days[tile]->color = due ? kDue : tile < reached ? kClaimed : kToCome;
  }
}

void DailyReward::ClockUpdate() {
  if (IsDue()) {
    EnableCurrentClaim(DaysClaimed() + 1);
    claimButton->Show();
    // The clock comes here every second while a claim is due, so the flag lets the box be reset
    // and triggered once.
    if (DaysClaimed() >= kCoinDays && !day5activated) {
      day5activated = true;
      ResetBox();
      randomRewardAnimatedIcon->SetTrigger("GoToRandomReward");
    }
    if (!dailyRewardPanel->active()) SetBlinking(true);
  } else if (claimButton->activeSelf()) {
    // The clock was set back under a due claim: the day is not due after all.
    claimButton->Hide();
    SetBlinking(false);
    day5activated = false;
    EnableCurrentClaim(DaysClaimed());
  }
  if (dailyRewardPanel->active()) timer->SetText(Countdown());
  menuTimer->SetText(Countdown());
}

void DailyReward::SetBlinking(bool blinking) {
  // Lets ClockUpdate ask each second without starting the blinking again.
  if (blinking == isRewardButtonBlinking) return;
  isRewardButtonBlinking = blinking;
  if (blinking) return CallEvery("BlinkRewardButton", 0, 1, &DailyReward::BlinkRewardButton);
  CancelCalls("BlinkRewardButton");
  // Blinking may stop while the icon is hidden.
  checkRewardIcon->Show();
}

void DailyReward::BlinkRewardButton() { checkRewardIcon->SetActive(!checkRewardIcon->activeSelf()); }

void DailyReward::ShowDailyRewardPanel() {
  timer->SetText(Countdown());
  dailyRewardPanel->Show();
  SetBlinking(false);
  // The clock sends this trigger once, perhaps while the panel was closed, so it is sent again on
  // opening.
  if (day5activated) {
    randomRewardAnimatedIcon->object().Show();
    randomRewardAnimatedIcon->SetTrigger("GoToRandomReward");
  }
  CheckVideoElements();
  Menu().sounds->AudioMap_Popup();
  if (returnButton::Instance) returnButton::Instance->ImInDailyReward();
}

void DailyReward::CloseDailyRewardPanel() {
  dailyRewardPanel->Hide();
  Menu().sounds->AudioMap_ButtonClick();
  if (returnButton::Instance) returnButton::Instance->ImInMainMenu();
}

void DailyReward::CheckVideoElements() {
  if (isShownAfterGameOpen) return HintAtVideo();
  Run(WaitForLoad());
}

Sequence DailyReward::WaitForLoad() {
  co_await Seconds(kVideoLoadSeconds);
  HintAtVideo();
}

void DailyReward::HintAtVideo() {
  if (AdNetwork::IsRewardedVideoAvailable()) checkVideoElements->Show();
}

// The day is fixed at the click and handed over, so it stays the same through the waits in the
// sequence.
void DailyReward::Claim() { Run(ClaimDay(DaysClaimed() + 1)); }

Sequence DailyReward::ClaimDay(int day) {
  MenuSounds& sounds = *Menu().sounds;
  Menu().ads->ShowRewardedAd_DailyReward();
  Menu().analytics->_Firebase_DailyReward_DayNumber(day);
  // Saved before the first wait, so that IsDue turns false at once and the clock does not bring
  // the button back while the prize plays.
  SaveTime(kTimerKey);
  day5activated = false;
  claimButton->Hide();

  const bool isBox = day > kCoinDays;
  if (isBox) {
    ResetBox();
    randomRewardAnimatedIcon->SetTrigger("GoToBlow");
    sounds.AudioMap_ButtonClick();
    sounds.Audio_Reward_Rattle_Play();
    // First the state that it is leaving, then the one in which it bursts.
    co_await Seconds(randomRewardAnimatedIcon->StateLength());
    co_await Seconds(randomRewardAnimatedIcon->StateLength());
    randomRewardAnimatedIcon->object().Hide();
    sounds.Audio_Reward_Rattle_Stop();
    const MysteryBox::Prize prize = mysteryBox.Draw(Random().Value());
    MysteryBox::Grant(prize);
    ShowPrize(prize);
  } else {
    // The tile says what it pays; a caption that is not a number pays nothing rather than stopping the game.
    GiveCoins(static_cast<int>(ParseInteger(daysText[day - 1]->text()).value_or(0)));
  }
  // Counted with the prize, so that a game closed while the prize is on show does not pay the same day again.
  Prefs::SetInt(kDayKey, day);
  // From day kTiles on, every claim uses the last effect.
  const Ref<Object> effect = blowEffects[std::min(day, kTiles) - 1];
  effect->Show();
  sounds.Audio_Reward_Unlocked();

  co_await Seconds(kPrizeSeconds);
  effect->Hide();
  if (isBox) {
    // Puts the box back over the prize, ready for the next day.
    ResetBox();
    randomRewardAnimatedIcon->Play("Rest");
  }
  EnableCurrentClaim(day);
  dailyRewardPanel->Hide();
  Menu().analytics->_Firebase_DailyReward_Claim();
}

void DailyReward::ResetBox() {
  mysteryBoxText->SetText("MYSTERY BOX");
  // A slot in icons may be empty, while each badge must be set.
  for (Animator* icon : icons) {
    if (icon) icon->object().Hide();
  }
  for (Object* badge : bullet_icons) badge->Hide();
  randomRewardAnimatedIcon->object().Show();
}

void DailyReward::ShowPrize(const MysteryBox::Prize& prize) {
  using enum MysteryBox::Prize::Kind;
  // Coins use slot 0, weapon or ammunition number 3 uses slot 2, and car 2 uses slot 10. Weapon
  // numbers must therefore start at 1, and the slot of any prize drawn must be filled.
  Animator& icon = *icons[prize.kind == kCoins ? 0
                          : prize.kind == kCar ? prize.number + kCarIconOffset
                                               : prize.number - 1];
  icon.object().Show();
  icon.Play("Surprise");
  icon.SetTrigger("GoToPulsate");
  if (prize.kind == kAmmo) bullet_icons[BadgeOf(prize.number)]->Show();
  if (prize.kind == kWeapon || prize.kind == kCar) {
    mysteryBoxText->SetText(prize.kind == kCar ? "NEW CAR" : "NEW WEAPON");
  } else {
    mysteryBoxText->SetNumber(prize.amount);
  }
}

}  // namespace rb
