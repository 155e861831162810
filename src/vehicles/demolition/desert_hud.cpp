/*
 * Shows the state of a demolition run over the road and passes the fire button on. The score is
 * read afresh each frame from Manager::scoreDemolishionPoints, while the countdown, the clock and
 * the best score wait for calls from DesertRun. The fire button works the other way: its press and
 * release write a flag in Manager.
 */
#include "vehicles/demolition/desert_hud.h"

#include <cmath>

#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "vehicles/car_table.h"
#include "vehicles/demolition/manager.h"
#include "vehicles/driving.h"

namespace rb {
namespace {

constexpr Color kClockColor{0.996f, 1, 0.619f, 1};
constexpr float kFlashSeconds = 0.25f;
constexpr float kDimmedNitro = 0.3f;
// The first whole number past the range of int, so the test against it is strict.
constexpr float kMostShown = 2147483648.f;  // 2^31
constexpr float kLeastShown = 1e-4f;

}  // namespace

void DesertHud::Describe(Schema<DesertHud>& type) {
  type.Field("gameUI", &DesertHud::gameUI)
      .Field("buttonsSteering", &DesertHud::buttonsSteering)
      .Field("timerLabel", &DesertHud::timerLabel)
      .Field("demolishionScore", &DesertHud::demolishionScore)
      .Field("countDownText", &DesertHud::countDownText)
      .Field("bestDistanceText", &DesertHud::bestDistanceText)
      .Field("timerText", &DesertHud::timerText)
      .Field("scoreDemolishionText", &DesertHud::scoreDemolishionText)
      .Field("horn_button", &DesertHud::horn_button)
      .Field("siren_button", &DesertHud::siren_button)
      .Field("carGun_button", &DesertHud::carGun_button)
      .Field("button_wheelie_text", &DesertHud::button_wheelie_text)
      .Operation("ShootCar_OnPointerDown", &DesertHud::ShootCar_OnPointerDown)
      .Operation("ShootCar_OnPointerUp", &DesertHud::ShootCar_OnPointerUp);
}

void DesertHud::OnStart() {
  const cars::Spec* car = cars::ByIndex(cars::Selected());
  // Only a car known to lack nitro loses the button; with no spec found it stays.
  button_wheelie_text->object().SetActive(!car || car->hasNitro);
  cars::ShowFunctionButton(*horn_button, *siren_button, *carGun_button);
}

void DesertHud::OnFrame() { scoreDemolishionText->SetNumber(RoundToInt(Manager::scoreDemolishionPoints)); }

void DesertHud::ShowCountDown() {
  countDownText->color = colors::kRed;
  countDownText->SetText("SMASH!");
}

void DesertHud::HideCountDown() { countDownText->object().Hide(); }

void DesertHud::ShowRun(bool shown) {
  for (Object* part : {gameUI, buttonsSteering, timerLabel, demolishionScore}) part->SetActive(shown);
}

void DesertHud::ShowBest(float score) {
  // Shortest, so that 12 reads "12". A saved score beyond what the menu's records can show, or too small to be
  // written without an exponent, reads whole, as the menu shows it.
  const float magnitude = std::abs(score);
  // Zero is let in by name, being below kLeastShown though it prints plainly. 12.5 reads "12.5",
  // while 0.00005 is cut to 0. Cutting before the floor matters below zero: -0.00005 would
  // otherwise become -1.
  const bool plain = magnitude < kMostShown && (magnitude == 0 || magnitude >= kLeastShown);
  bestDistanceText->SetText(plain ? fmt::format("BEST SCORE: {}", score)
                                  : fmt::format("BEST SCORE: {}", FloorToInt(std::trunc(score))));
}

void DesertHud::ShowClock(int secondsLeft) {
  // DesertRun calls this on each frame of a running clock, so the text is rebuilt only when the
  // whole second changes. The starting -1 lets a first call with 0 through.
  if (std::exchange(shownSeconds, secondsLeft) == secondsLeft) return;
  // 75 reads "1:15" and 9 reads "0:09".
  timerText->SetText(fmt::format("{}:{:02}", secondsLeft / 60, secondsLeft % 60));
}

void DesertHud::SetClockRed(bool red) { timerText->color = red ? colors::kRed : kClockColor; }

// Overlapping flashes each end on red, so the score cannot be left white.
Sequence DesertHud::Flash() {
  scoreDemolishionText->color = colors::kWhite;
  co_await Seconds(kFlashSeconds);
  scoreDemolishionText->color = colors::kRed;
}

void DesertHud::ShootCar_OnPointerDown() { Manager::isShootingCarEnabled = true; }
void DesertHud::ShootCar_OnPointerUp() { Manager::isShootingCarEnabled = false; }

void DesertHud::NOSEnabled() { button_wheelie_text->SetAlpha(1); }
void DesertHud::NOSDisabled() { button_wheelie_text->SetAlpha(kDimmedNitro); }

}  // namespace rb
