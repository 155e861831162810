/*
 * Turns world-space health bars toward the main camera and hides them while the body they belong
 * to is out of sight. As a bar is created it puts an enabler on the object of the body's renderer,
 * and that enabler follows the renderer's visibility callbacks. A manager gathers the bars at the
 * start of the scene and switches them as a group.
 */
#include "enemies/health_bars/health_bar_setup.h"

#include "core/layers.h"
#include "enemies/health_bars/boss_health_gui_controller.h"
#include "enemies/health_bars/figure.h"
#include "enemies/surroundings.h"
#include "platform/base/log.h"
#include "platform/render/camera.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"

namespace rb {
namespace {

constexpr float kBarCullDistance = 180;

}  // namespace

void HealthBarEnabler::OnCreate() { renderer = Get<ModelRenderer>(); }
void HealthBarEnabler::OnEnable() { Refresh(); }
void HealthBarEnabler::OnStart() { Refresh(); }
void HealthBarEnabler::Refresh() { Show(renderer->visible()); }

// A bar hidden by Hold or by the manager stays hidden when its body comes into view, because
// isActive is false then. healthBar is null until HealthBarSetup::OnCreate assigns it after Add.
void HealthBarEnabler::Show(bool shown) {
  if (isActive && healthBar) healthBar->SetActive(shown);
}

void HealthBarSetup::Describe(Schema<HealthBarSetup>& type) {
  type.Field("fillImage", &HealthBarSetup::fillImage)
      .Operation("GiveWayToBossCard", &HealthBarSetup::GiveWayToBossCard);
}

void HealthBarSetup::OnCreate() {
  if (const ModelRenderer* body = FindFigure(*object().parent())) {
    healthBarEnabler = body->object().Add<HealthBarEnabler>();
    healthBarEnabler->healthBar = object();
  } else {
    Log::Info("No renderer");
  }
  mapManager::cameraChangeEvent.Add(this, &HealthBarSetup::SetMainCamera);
}

void HealthBarSetup::SetMainCamera() {
  // A camera change that arrives while the bar is off is skipped; OnEnable looks the camera up
  // again.
  if (running()) mainCamera = Camera::Main();
}

void HealthBarSetup::OnLateFrame() {
  // A cutscene changes cameras without telling the hub.
  if (!mainCamera || !mainCamera->running()) SetMainCamera();
  // Copies the camera's rotation instead of aiming at its position, so the bars stay parallel to
  // the screen even near its edges.
  if (mainCamera) object().SetRotation(mainCamera->object().rotation());
}

void HealthBarSetup::SetFillColor(float r, float g, float b, float a) { fillImage->color = {r, g, b, a}; }

void HealthBarSetup::EnableHealthBarEnabler() {
  if (healthBarEnabler) healthBarEnabler->isActive = true;
}

void HealthBarSetup::DisableHealthBarEnabler() {
  if (healthBarEnabler) healthBarEnabler->isActive = false;
}

void HealthBarSetup::Hold(bool held) {
  if (held) {
    // Hiding the object alone would not last: the next visibility callback would show it again.
    DisableHealthBarEnabler();
    object().Hide();
  } else if (healthBarEnabler) {
    EnableHealthBarEnabler();
    // A body already in view sends no new callback, so the bar is set from the renderer's present
    // state.
    healthBarEnabler->Refresh();
  }
}

void HealthBarSetup::GiveWayToBossCard() {
  if (BossHealthGUIController::Instance) BossHealthGUIController::Instance->HoldWhileShown(*this);
}

void HealthBarManagement::Describe(Schema<HealthBarManagement>& type) {
  type.Operation("EnableHealthBars", &HealthBarManagement::EnableHealthBars)
      .Operation("DisableHealthBars", &HealthBarManagement::DisableHealthBars);
}

void HealthBarManagement::OnCreate() {
  Instance = this;
  if (Camera* camera = Camera::Main()) camera->layerCullDistances[Layers::Index(layers::kUi)] = kBarCullDistance;
}

void HealthBarManagement::OnStart() { healthBars = GetAllHealthBars(); }

std::vector<Ref<Object>> HealthBarManagement::GetAllHealthBars() {
  std::vector<Ref<Object>> bars;
  for (const Object* zombie : enemies::FindAllZombies()) {
    if (const Ref<Object> bar = zombie->Find("HealthBar")) bars.push_back(bar);
  }
  return bars;
}

void HealthBarManagement::EnableHealthBars() {
  // Bars destroyed since the scene started have become null and must go before the loop
  // dereferences them.
  std::erase(healthBars, nullptr);
  for (Object* bar : healthBars) {
    bar->Show();
    bar->Get<HealthBarSetup>()->EnableHealthBarEnabler();
  }
}

void HealthBarManagement::DisableHealthBars() {
  std::erase(healthBars, nullptr);
  for (Object* bar : healthBars) {
    bar->Hide();
    bar->Get<HealthBarSetup>()->DisableHealthBarEnabler();
  }
}

}  // namespace rb
