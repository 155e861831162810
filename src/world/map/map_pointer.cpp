#include "world/map/map_pointer.h"

#include "platform/scene/schema.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"

namespace rb {
namespace {

constexpr Vec3 kLift{0, 1.3f, 0};

}  // namespace

void MapPointer::Describe(Schema<MapPointer>& type) {
  type.Field("marker", &MapPointer::marker)
      .Shown("isTargetSet", &MapPointer::isTargetSet)
      .Shown("wasAnyQuestActive", &MapPointer::wasAnyQuestActive)
      .Shown("questBeforeTarget", &MapPointer::questBeforeTarget)
      .Operation("RemovePlayerTarget", &MapPointer::RemovePlayerTarget);
}

void MapPointer::SetMapTarget(Vec3 point, Quat rotation) {
  const WaypointControllerAK& guidance = *WaypointControllerAK::Instance;
  // A destination chosen while a target stands only moves it: the quest left for the first one is still the one to
  // go back to.
  if (!isTargetSet) {
    const bool onQuest = guidance.controllerActive && guidance.activeSet != "-1" && !guidance.isMapHintActive;
    questBeforeTarget = onQuest ? guidance.activeSet : "-1";
  }
  wasAnyQuestActive = questBeforeTarget != "-1";
  if (playerTarget) Destroy(*playerTarget);
  playerTarget = Instantiate(marker, point + kLift, rotation);
  WaypointControllerAK::Instance->SwitchToMapArrow(*playerTarget->GetInChildren<WaypointAK>());
  isTargetSet = true;
}

void MapPointer::RemovePlayerTarget() {
  isTargetSet = false;
  if (playerTarget) Destroy(*playerTarget);
}

}  // namespace rb
