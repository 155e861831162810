#pragma once

#include <array>

#include "garage/rewards/mystery_box.h"
#include "platform/scene/component.h"

namespace rb {

class Animator;
class Image;
class Text;

// The calendar of daily rewards: coins on four days, then a mystery box on every later one. A day that is missed only
// delays the next.
class DailyReward : public Component {
 public:
  static void Describe(Schema<DailyReward>& type);
  static inline Ref<DailyReward> Instance;

  void InitDailyReward();
  void ShowDailyRewardPanel();
  void CloseDailyRewardPanel();
  void Claim();

 private:
  static constexpr int kCoinDays = 4;
  static constexpr int kTiles = kCoinDays + 1;

  void OnCreate() override;
  void ClockUpdate();
  void EnableCurrentClaim(int day);
  void SetBlinking(bool blinking);
  void BlinkRewardButton();
  void CheckVideoElements();
  Sequence WaitForLoad();
  void HintAtVideo();
  Sequence ClaimDay(int day);
  // Shows the closed box in place of any prize.
  void ResetBox();
  void ShowPrize(const MysteryBox::Prize& prize);

  static inline bool isShownAfterGameOpen = false;  // the calendar has started before in this run

  MysteryBox mysteryBox;
  Ref<Object> dailyRewardPanel, claimButton, checkRewardButton, checkRewardIcon, checkVideoElements;
  Ref<Text> timer, menuTimer, mysteryBoxText;
  std::array<Ref<Image>, kTiles> days;
  std::array<Ref<Object>, kTiles> blowEffects;
  std::array<Ref<Text>, kCoinDays> daysText;  // what a day shows is what it pays
  Ref<Animator> randomRewardAnimatedIcon;
  std::array<Ref<Animator>, 23> icons;      // coins, weapons 2 to 9, a gap, cars 2 to 14
  std::array<Ref<Object>, 3> bullet_icons;  // bullets, rockets, grenades

  bool day5activated = false;  // the box of a due claim is shaking
  bool isRewardButtonBlinking = false;
};

}  // namespace rb
