#pragma once

#include "platform/scene/component.h"

namespace rb {

// Shows for a moment how to zoom the map.
class pinchMap : public Component {
 public:
  static void Describe(Schema<pinchMap>& type);
  static inline Ref<pinchMap> Instance;

  void Pinch_Show();

 private:
  void OnCreate() override { Instance = this; }

  Ref<Object> pinchObject;
};

}  // namespace rb
