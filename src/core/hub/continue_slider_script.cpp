#include "core/hub/continue_slider_script.h"

#include "platform/scene/schema.h"

namespace rb {

void continueSliderScript::Describe(Schema<continueSliderScript>& type) {
  type.Operation("Slider_Renew", &continueSliderScript::Slider_Renew)
      .Operation("Pause_Slider", &continueSliderScript::Pause_Slider)
      .Operation("UnPause_Slider", &continueSliderScript::UnPause_Slider);
}

void continueSliderScript::OnCreate() { Instance = this; }

void continueSliderScript::Slider_Renew() {}    // TODO(#4)
void continueSliderScript::Pause_Slider() {}    // TODO(#4)
void continueSliderScript::UnPause_Slider() {}  // TODO(#4)

}  // namespace rb
