#pragma once

#include "platform/scene/component.h"

namespace rb {

// The target that the player sets by touching the map.
class MapPointer : public Component {
 public:
  static void Describe(Schema<MapPointer>& type);
  static inline Ref<MapPointer> Instance;

  void SetMapTarget(Vec3 point, Quat rotation);
  void RemovePlayerTarget();

  bool isTargetSet = false;
  bool wasAnyQuestActive = false;  // a quest was guided when the target was set

 private:
  void OnCreate() override;
};

}  // namespace rb
