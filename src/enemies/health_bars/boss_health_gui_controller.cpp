/*
 * Shows a boss's name and health on a shared card, reached through Instance, and takes it down
 * when displayTime has run out. While it is up, one smaller bar may be held hidden; OnFrame
 * releases that bar together with the card.
 */
#include "enemies/health_bars/boss_health_gui_controller.h"

#include "enemies/health_bars/health_bar_setup.h"
#include "platform/scene/schema.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

constexpr int kFull = 100;

}  // namespace

void BossHealthGUIController::Describe(Schema<BossHealthGUIController>& type) {
  type.Field("bossHealth", &BossHealthGUIController::bossHealth)
      .Field("displayTime", &BossHealthGUIController::displayTime)
      .Operation("SetBossName", &BossHealthGUIController::SetBossName)
      .Operation("SetBossHealthShare", &BossHealthGUIController::SetBossHealthShare)
      .Operation("DisplayHealthLevel", &BossHealthGUIController::DisplayHealthLevel);
}

void BossHealthGUIController::OnCreate() {
  Instance = this;
  bossName = bossHealth->GetInChildren<Text>(Inactive::kInclude);
  bossHealthSlider = bossHealth->GetInChildren<Slider>(Inactive::kInclude);
}

void BossHealthGUIController::SetBossName(const std::string& name) { bossName->SetText(name); }

void BossHealthGUIController::SetBossHealthLevel(int level, int maxLevel) {
  // Widened to 64 bits because level times 100 overflows a 32-bit int from about 21.5 million up.
  // The division drops the fraction: 2 of 3 shows 66.
  bossHealthSlider->SetValue(maxLevel == 0 ? 0 : static_cast<float>(int64_t{level} * kFull / maxLevel));
}

void BossHealthGUIController::SetBossHealthShare(float share) { SetBossHealthLevel(RoundToInt(share * kFull), kFull); }

void BossHealthGUIController::DisplayHealthLevel() {
  bossHealth->Show();
  timeLeft = displayTime;
}

void BossHealthGUIController::HoldWhileShown(HealthBarSetup& bar) {
  // Asking again for the same bar must not release it first.
  if (heldBar && heldBar != &bar) heldBar->Hold(false);
  heldBar = bar;
  bar.Hold(true);
}

void BossHealthGUIController::OnFrame() {
  if (!IsEnabled()) return;
  timeLeft -= Time::delta();
  if (timeLeft > 0) return;
  bossHealth->Hide();
  if (heldBar) heldBar->Hold(false);
  heldBar = nullptr;
}

}  // namespace rb
