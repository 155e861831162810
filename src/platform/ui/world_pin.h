#pragma once

#include "platform/scene/component.h"

namespace rb {

// Keeps its Rect over an object of the world, as the main camera sees it: a marker on the map.
class WorldPin : public Component {
 public:
  static void Describe(Schema<WorldPin>& type);

  Ref<Object> target;

 private:
  void OnLateFrame() override;
};

}  // namespace rb
