#pragma once

#include "platform/scene/component.h"

namespace rb {

// The target that the player sets by touching the map.
class MapPointer : public Component {
 public:
  static void Describe(Schema<MapPointer>& type);
  static inline Ref<MapPointer> Instance;

  bool isTargetSet = false;

 private:
  void OnCreate() override;
};

}  // namespace rb
