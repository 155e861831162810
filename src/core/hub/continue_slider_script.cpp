/*
 * Turns the slider's fall to zero into the end of the player's death, unless a rewarded ad is
 * being watched.
 */
#include "core/hub/continue_slider_script.h"

#include "core/hub/hub_death.h"
#include "core/hub/map_manager.h"
#include "platform/animation/animator.h"
#include "platform/scene/schema.h"
#include "platform/ui/slider.h"

namespace rb {

void continueSliderScript::Describe(Schema<continueSliderScript>& type) {
  type.Field("mainSlider", &continueSliderScript::mainSlider)
      .Field("animator_slider", &continueSliderScript::animator_slider);
}

void continueSliderScript::OnCreate() {
  Instance = this;
  mainSlider->valueChanged.Add(this, &continueSliderScript::OnSliderChanged);
}

void continueSliderScript::Slider_Renew() { mainSlider->SetValue(100); }
// Disabling the animator that lowers the slider holds the countdown where it is until
// UnPause_Slider.
void continueSliderScript::Pause_Slider() { animator_slider->SetEnabled(false); }
void continueSliderScript::UnPause_Slider() { animator_slider->SetEnabled(true); }

void continueSliderScript::OnSliderChanged(float value) {
  // Slider_Renew changes the value too, hence the test for zero. The ad flag holds back the finish
  // while ContinueAfterAd may still revive him.
  if (value > 0 || HubDeath::isWastedAdPlaying) return;
  animator_slider->Play("continue_slider");
  mapManager::Instance->death->Start_Wasted_Finish();
}

}  // namespace rb
