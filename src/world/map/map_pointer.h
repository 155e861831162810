#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scenes.h"

namespace rb {

// The target that the player sets by touching the map.
class MapPointer : public Component {
 public:
  static void Describe(Schema<MapPointer>& type);
  static inline Ref<MapPointer> Instance;

  void SetMapTarget(Vec3 point, Quat rotation);
  void SetMapTarget(Vec3 point) { SetMapTarget(point, kNoRotation); }
  void RemovePlayerTarget();

  bool wasAnyQuestActive = false;        // a quest was being followed when the target was set
  std::string questBeforeTarget = "-1";  // that quest, which the guidance forgets while it leads to the target
  bool isTargetSet = false;

 private:
  void OnCreate() override { Instance = this; }

  Prefab marker;  // carries the waypoint that guidance leads to
  Ref<Object> playerTarget;
};

}  // namespace rb
