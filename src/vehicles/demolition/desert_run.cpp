/*
 * Times a demolition run and decides how it ends. Begin reads the lengths and starts the
 * countdown, after which OnFrame derives the seconds left from a fixed end time. When they run
 * out, the end screen either offers a second chance, which ContinueDemolition turns into a new
 * stretch of the clock, or goes on to the final screen, where a new best score is saved.
 * timerStart tells a waiting clock from a running one.
 */
#include "vehicles/demolition/desert_run.h"

#include <algorithm>
#include <limits>

#include "core/navigator/return_button.h"
#include "core/prefs/saved_values.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "services/analytics/events.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/demolition/desert_hud.h"
#include "vehicles/demolition/desert_sounds.h"
#include "vehicles/demolition/manager.h"

namespace rb {
namespace {

constexpr int kRunSeconds = 60;
constexpr int kSecondChanceSeconds = 25;
constexpr float kCountDownSeconds = 1.5f;
constexpr float kWarnFrom = 10;  // seconds left
// The run ends at half a second left, so 0:00 shows only while guiTime is between 1 and 0.5.
constexpr float kTimeUpAt = 0.5f;
constexpr char kBestScore[] = "bestDestroyedCars";

// Both go through the hub on each call and need Manager::OnCreate to have filled it.
DesertHud& Hud() { return *Manager::Instance->hud; }
DesertSounds& Sounds() { return *Manager::Instance->sounds; }

}  // namespace

void DesertRun::Describe(Schema<DesertRun>& type) {
  type.Field("secondChancePanel", &DesertRun::secondChancePanel)
      .Field("secondChance_txt", &DesertRun::secondChance_txt)
      .Field("gameOverDemolishionPanel", &DesertRun::gameOverDemolishionPanel)
      .Field("bestDistanceLabelDem", &DesertRun::bestDistanceLabelDem)
      .Field("city_proposal_button", &DesertRun::city_proposal_button)
      .Field("scoreDemolishionEndText", &DesertRun::scoreDemolishionEndText)
      .Field("score_coins_endscreen", &DesertRun::score_coins_endscreen)
      .Shown("Int_demolition_points", &DesertRun::Int_demolition_points)
      .Shown("guiTime", &DesertRun::guiTime)
      .Shown("timerStart", &DesertRun::timerStart)
      .Operation("Exit_ContinueDemolition", &DesertRun::Exit_ContinueDemolition);
}

// Read here and not in Begin, so that the value is in place even if no run begins.
void DesertRun::OnCreate() { Int_demolition_points = MirrorNumber("RCONF_DEMOLITION_POINTS", 1); }

void DesertRun::Begin() {
  demolitionGameTime = MirrorNumber("RCONF_DEMOLITION_TIME", kRunSeconds);
  Int_secondChance_time = MirrorNumber("RCONF_SECOND_CHANCE_TIME", kSecondChanceSeconds);
  Hud().ShowBest(Prefs::GetFloat(kBestScore));
  Hud().ShowRun(false);
  Run(CountDown());
}

// The first-time dialog starts it again, and may be closed as late as over the end screen.
Sequence DesertRun::CountDown() {
  Hud().ShowCountDown();
  co_await Seconds(kCountDownSeconds);
  // A countdown overtaken by the end of the run stops here. Past this line it would set timerStart
  // and bring the controls back over the end screen.
  if (timeWasUp) co_return;
  timerStart = true;
  Hud().HideCountDown();
  Hud().ShowRun(true);
  Sounds().PlayStart();
}

void DesertRun::OnFrame() {
  if (!timerStart) {
    // While the clock waits, the end is pushed ahead each frame, so the countdown costs no playing
    // time. If the clock starts 3 seconds after the load, a run of 60 ends at 63.
    startTime = Time::sinceSceneLoad() + static_cast<float>(demolitionGameTime);
    return;
  }
  guiTime = startTime - Time::sinceSceneLoad();
  // The flag lets one warning start for each stretch of the clock; ContinueDemolition clears it
  // for the next.
  if (guiTime <= kWarnFrom && !std::exchange(stopMassBlinking, true)) warning = Run(WarnOfTheEnd());
  if (guiTime > kTimeUpAt) return Hud().ShowClock(FloorToInt(guiTime));
  guiTime = 0;
  // Cleared before the end screen opens, so that this branch runs once and WarnOfTheEnd finds the
  // clock stopped.
  timerStart = false;
  timeWasUp = true;
  DemolishionEndScreen();
}

Sequence DesertRun::WarnOfTheEnd() {
  // The clock is tested once for each pair of colours, two seconds apart, so a warning that ends
  // by itself leaves the plain colour behind.
  while (timerStart) {
    for (const bool red : {true, false}) {
      Hud().SetClockRed(red);
      Sounds().PlayTick();
      co_await Seconds(1);
    }
  }
}

void DesertRun::AddPoints_Demolishion() {
  // A smash is one point whatever it pays. With Int_demolition_points at 5, three smashes make a
  // score of 3 and "+15" coins.
  Manager::scoreDemolishionPoints += 1;
  // The points come from the remote values, and may be as large as they can be.
  score_coins_demolition =
      static_cast<int>(std::clamp<int64_t>(int64_t{score_coins_demolition} + Int_demolition_points,
                                           std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  Hud().FlashScore();
}

void DesertRun::DemolishionEndScreen() {
  Hud().ShowRun(false);
  if (VehicleControl::Instance) VehicleControl::Instance->AccelZero();
  returnButton::Instance->ImInEndScreen();
  // A second chance needs its key, a video ready to play, and no earlier one in this run.
  // demolitionDismissed is static, so a refusal also holds for runs after a reload.
  const bool offered = Prefs::Has("RCONF_SECOND_CHANCE") && AdNetwork::IsRewardedVideoAvailable() &&
                       !demolitionContinued && !Manager::demolitionDismissed;
  // Nothing is saved while the offer is open; the best score waits for the final screen.
  if (!offered) return DemolitionEndScreen_Final();
  secondChancePanel->Show();
  secondChance_txt->SetText(
      fmt::format("ADD EXTRA\n<SIZE=65><COLOR=#FFD940>{} SECONDS!</color></size>", Int_secondChance_time));
}

void DesertRun::ContinueDemolition() {
  // Time stood still behind the video, so the last warning may not have seen the clock stop.
  StopSequence(warning);
  Hud().SetClockRed(false);
  stopMassBlinking = false;
  timerStart = true;
  // OnFrame no longer moves the end once timerStart is set, so it is set by hand here. Taken up 80
  // seconds after the load, a chance of 25 ends at 105. Score and coins carry on from where they
  // were.
  startTime = Time::sinceSceneLoad() + static_cast<float>(Int_secondChance_time);
  demolitionContinued = true;

  if (VehicleControl::Instance) VehicleControl::Instance->StopPointEventsWhenCrash();
  Hud().ShowRun(true);
  secondChancePanel->Hide();
  returnButton::Instance->ImInGamePlay();
  LogEvent("ad_rewardedReward_secondchance");
}

void DesertRun::Exit_ContinueDemolition() {
  secondChancePanel->Hide();
  DemolitionEndScreen_Final();
  Manager::demolitionDismissed = true;
  LogEvent("demolition_continue_dismissed");
}

void DesertRun::DemolitionEndScreen_Final() {
  gameOverDemolishionPanel->Show();
  Sounds().PlayEnd();
  // Equalling the best is no record: nothing is written and the label stays as it was.
  if (Manager::scoreDemolishionPoints > Prefs::GetFloat(kBestScore)) {
    Prefs::SetFloat(kBestScore, Manager::scoreDemolishionPoints);
    bestDistanceLabelDem->Show();
  }
  const int score = RoundToInt(Manager::scoreDemolishionPoints);
  scoreDemolishionEndText->SetNumber(score);
  score_coins_endscreen->SetText(fmt::format("+{}", score_coins_demolition));
  if (!Prefs::Has("City_Unlocked")) city_proposal_button->Show();
  LogEvent("gamemode_demolition_score", score);
}

}  // namespace rb
