#pragma once

#include "platform/scene/component.h"

namespace rb {

class Animator;
class Slider;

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
  void OnSliderChanged(float value);

  Ref<Slider> mainSlider;
  Ref<Animator> animator_slider;  // runs the slider down
};

}  // namespace rb
