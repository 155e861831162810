#pragma once

#include "platform/scene/component.h"

namespace rb {

// The sky, light, fog and sounds of the four weathers, and the light indoors.
class weatherController : public Component {
 public:
  static void Describe(Schema<weatherController>& type);
  static inline Ref<weatherController> Instance;

  void W_Day();
  void W_Night();
  void W_Sunset();
  void W_Rain();

  // The outdoor light of the current weather.
  void Set_Light_Default();

 private:
  void OnCreate() override;
};

}  // namespace rb
