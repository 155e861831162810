/*
 * Keeps slider widgets on a flat panel lined up with enemies in the 3D scene. The manager makes a
 * widget and a HealthBar for each zombie found at the first switch, then passes activation or
 * deactivation on to them. In a HealthBar, a timed loop decides whether the enemy can be seen,
 * while the late frame step uses its last answer to move the widget or hide it. The manager's
 * Instance must exist before the checks run, since the line of sight takes its mask from there.
 */
#include "enemies/health_bars/overlay_bars.h"

#include "core/layers.h"
#include "enemies/health_bars/figure.h"
#include "enemies/kinds/boss.h"
#include "enemies/kinds/kamikaze.h"
#include "enemies/surroundings.h"
#include "multiplayer/names/set_name.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/schema.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"

namespace rb {
namespace {

constexpr float kHeight = 2.5f;
constexpr float kTallHeight = 3.5f;
constexpr float kFullSizeDistance = 6;
constexpr float kCheckPeriod = 0.25f;  // seconds

}  // namespace

void HealthBar::SetHealthBarData(Object& targetTransform, Rect& healthBarPanel, Object& hb) {
  targetCanvas = healthBarPanel;
  healthBar = hb;
  healthBarRectTransform = hb.Get<Rect>();
  healthBarSlider = hb.GetInChildren<Slider>();
  objectToFollow = targetTransform;
  objectToFollowRenderer = FindFigure(targetTransform);
  // The || binds tighter than the ?:, so either component gives the tall offset.
  positionCorrection = kUp * (targetTransform.Get<Boss>() || targetTransform.Get<Kamikaze>() ? kTallHeight : kHeight);
}

void HealthBar::SetHealth(float value) { healthBarSlider->SetValue(value); }

void HealthBar::OnEnable() {
  if (isActivated) StartChecking();
}

void HealthBar::OnDisable() {
  if (isActivated) StopChecking();
}

void HealthBar::ActivateHealthBar() {
  isActivated = true;
  // For an enemy that is off only the flag is set, and OnEnable starts the loop later.
  if (object().active()) StartChecking();
}

void HealthBar::DeactivateHealthBar() {
  isActivated = false;
  StopChecking();
}

void HealthBar::DisableHealthBarUntilEnemyEnabled() {
  isEnemyDisabled = true;
  StopChecking();
}

void HealthBar::StartChecking() {
  // This ends DisableHealthBarUntilEnemyEnabled: OnEnable comes through here once the enemy is
  // switched on.
  isEnemyDisabled = false;
  // The old loop is stopped first, so repeated activation does not leave two of them running.
  StopSequence(checking);
  checking = Run(CheckLoop());
}

void HealthBar::StopChecking() {
  StopSequence(checking);
  DisableHealthBar();
}

Sequence HealthBar::CheckLoop() {
  while (true) {
    co_await Seconds(kCheckPeriod);
    if (CheckIfEnemyIsVisible() && !isEnemyDisabled) {
      EnableHealthBar();
    } else {
      DisableHealthBar();
    }
  }
}

bool HealthBar::CheckIfEnemyIsVisible() {
  const Camera* camera = Camera::Main();
  // The answer is stored as well as returned, because OnLateFrame reads it between checks.
  if (!camera || !objectToFollowRenderer || !objectToFollowRenderer->visible()) return isEnemyVisible = false;
  const Vec3 feet = objectToFollow->position();
  const Vec3 seen = camera->WorldToViewport(feet);
  // Clamp01 leaves a number unchanged only from 0 to 1: an x of 1.2 becomes 1 and fails the test.
  // A negative z means the feet are behind the camera.
  const bool onScreen = seen.x == Clamp01(seen.x) && seen.y == Clamp01(seen.y) && seen.z >= 0;
  return isEnemyVisible = onScreen && !Linecast(feet + positionCorrection, camera->position(),
                                                NewHealthBarsManagement::Instance->mask, Triggers::kIgnore);
}

void HealthBar::OnLateFrame() {
  if (!isActivated) return;
  if (isEnemyVisible && !isEnemyDisabled) {
    // Only moves the widget; showing it is left to CheckLoop.
    RepositionHealthBar();
  } else {
    DisableHealthBar();
  }
}

void HealthBar::EnableHealthBar() {
  healthBar->Show();
  RepositionHealthBar();
}

void HealthBar::DisableHealthBar() {
  if (healthBar) healthBar->Hide();
}

void HealthBar::RepositionHealthBar() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 feet = objectToFollow->position();
  const Vec2 seen = camera->WorldToViewport(feet + positionCorrection);
  // Viewport coordinates run from 0 to 1, so taking off 0.5 measures from the panel's middle. On a
  // panel of 1920 by 1080, (0.75, 0.5) becomes (480, 0).
  healthBarRectTransform->SetAnchoredPosition((seen - 0.5f) * targetCanvas->fullSize());
  // The scale is 1 at 6 units, 0.5 at 12 and 2 at 3. The near clip distance is the least divisor,
  // which keeps the scale finite when the camera is at the enemy's feet.
  healthBar->SetLocalScale(Vec3(kFullSizeDistance / std::max(Distance(feet, camera->position()), camera->nearClip)));
}

void NewHealthBarsManagement::Describe(Schema<NewHealthBarsManagement>& type) {
  type.Field("healthBarTemplate", &NewHealthBarsManagement::healthBarTemplate)
      .Field("healthPanelRect", &NewHealthBarsManagement::healthPanelRect)
      .Operation("EnableHealthBars", &NewHealthBarsManagement::EnableHealthBars)
      .Operation("DisableHealthBars", &NewHealthBarsManagement::DisableHealthBars);
}

void NewHealthBarsManagement::OnCreate() {
  using namespace layers;
  Instance = this;
  // Objects on the listed layers do not block the line of sight; those on other layers do.
  mask = LayerMask::Except({kSubwayBumperCam, kZombieVehicle, kShootable, kPlayerCar, kPlayer, kBot});
}

void NewHealthBarsManagement::ForEachBar(void (HealthBar::*change)()) {
  // If no zombies were found the list stays empty, and the next switch searches again.
  if (healthBars.empty()) healthBars = AttachHealthbars();
  for (HealthBar* bar : healthBars) {
    if (bar) (bar->*change)();
  }
}

std::vector<Ref<HealthBar>> NewHealthBarsManagement::AttachHealthbars() {
  std::vector<Ref<HealthBar>> bars;
  for (Object* zombie : enemies::FindAllZombies()) bars.push_back(SetupHealthBar(*zombie));
  return bars;
}

Ref<HealthBar> NewHealthBarsManagement::SetupHealthBar(Object& go) {
  Object& widget = *Instantiate(healthBarTemplate, &healthPanelRect->object());
  const Ref<HealthBar> bar = go.Add<HealthBar>([&](HealthBar& b) { b.SetHealthBarData(go, *healthPanelRect, widget); });
  if (SetName* label = widget.Get<SetName>()) {
    label->characterName.clear();  // as it was created it named itself after the widget
    label->SetNameOnHealthBar(go);
  }
  // The widget hangs under the panel, not under the zombie, so switching the zombie off does not
  // hide it.
  if (!go.active()) bar->DisableHealthBarUntilEnemyEnabled();
  return bar;
}

}  // namespace rb
