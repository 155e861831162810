#include "world/map/check_touch.h"

#include "core/hub/hub_dialogs.h"
#include "core/hub/map_manager.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/schema.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/map/map_pointer.h"

namespace rb {
namespace {

constexpr float kMaxTravel = 100;    // pixels between the two taps
constexpr float kMaxInterval = 1;    // seconds between them
constexpr float kSettleTime = 0.2f;  // after a double tap, before the next one counts
constexpr float kGroundReach = 100;  // from a roof or a cliff top to the ground beside it

}  // namespace

void CheckTouch::Describe(Schema<CheckTouch>& type) {
  type.Field("setCustomMapTargetButton", &CheckTouch::setCustomMapTargetButton)
      .Static("lastPosition", lastPosition)
      .Static("lastTime", lastTime)
      .Static("lastChangeTime", lastChangeTime);
}

bool CheckTouch::IsDoubleTap(Vec2 position, float now) {
  const float sinceLast = now - lastTime;
  const bool isDouble = glm::distance(position, lastPosition) < kMaxTravel && sinceLast > 0 &&
                        sinceLast < kMaxInterval && now - lastChangeTime > kSettleTime;
  lastTime = now;
  lastPosition = position;
  if (isDouble) lastChangeTime = now;
  return isDouble;
}

void CheckTouch::OnFrame() {
  const std::span<const Touch> touches = input::Touches();
  if (touches.size() != 1 || touches[0].phase != TouchPhase::kBegan || ui::IsOverWidget(touches[0].id)) return;
  if (IsDoubleTap(touches[0].position, Time::now())) Process(touches[0].position);
}

void CheckTouch::Process(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Ray ray = camera->ScreenRay(screenPoint);
  const std::optional<RayHit> hit = Raycast(ray.origin, ray.direction, kInfinity, LayerMask::All(), Triggers::kIgnore);
  if (!hit) return;
  // A tap mostly lands on a roof, whose target no walk would reach: it goes on the nearest ground he can walk.
  const Vec3 point = NavMesh::Of(Walker::kPeople).Sample(hit->point, kGroundReach).value_or(hit->point);

  MapPointer& pointer = *MapPointer::Instance;
  WaypointControllerAK& guidance = *WaypointControllerAK::Instance;
  if (pointer.isTargetSet) {
    pointer.RemovePlayerTarget();
    guidance.isMapTargetSet = false;
    guidance.ReturnToQuest(pointer.questBeforeTarget);
  } else if (guidance.isMapHintActive) {
    // Setting a target of his own would lose the hint he paid for, so he is asked first.
    mapManager::Instance->dialogs->Dialog_CustomMapTarget();
    setCustomMapTargetButton->click.Clear();
    setCustomMapTargetButton->click.Add(this, [] { mapManager::Instance->dialogs->Exit_Dialog_CustomMapTarget(); });
    setCustomMapTargetButton->click.Add(this, [point] { MapPointer::Instance->SetMapTarget(point); });
  } else {
    pointer.SetMapTarget(point);
  }
}

}  // namespace rb
