#pragma once

#include "platform/scene/component.h"

namespace rb {

class Text;

// Makes the slider beside it set the look speed.
class sliderSpeedRotateJoy : public Component {
 public:
  static void Describe(Schema<sliderSpeedRotateJoy>& type);

 private:
  void OnStart() override;
  void Changed(float speed);
  void Show(float speed);

  Ref<Text> valueText;
};

}  // namespace rb
