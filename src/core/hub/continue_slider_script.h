#pragma once

#include "platform/scene/component.h"

namespace rb {

// The countdown of the continue panel.
class continueSliderScript : public Component {
 public:
  static void Describe(Schema<continueSliderScript>& type);
  static inline Ref<continueSliderScript> Instance;

  void Slider_Renew();
  void Pause_Slider();
  void UnPause_Slider();

 private:
  void OnCreate() override;
};

}  // namespace rb
