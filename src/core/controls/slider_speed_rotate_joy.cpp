/*
 * Links a slider to the saved look speed: OnStart loads the speed into the slider, and each change
 * is saved, shown and passed on to the player.
 */
#include "core/controls/slider_speed_rotate_joy.h"

#include "core/controls/control_settings.h"
#include "core/player/player_movement.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace rb {

void sliderSpeedRotateJoy::Describe(Schema<sliderSpeedRotateJoy>& type) {
  type.Field("valueText", &sliderSpeedRotateJoy::valueText);
}

void sliderSpeedRotateJoy::OnStart() {
  Slider& slider = *Get<Slider>();
  slider.valueChanged.Add(this, &sliderSpeedRotateJoy::Changed);
  slider.SetValue(controls::LookSpeed());
  // Shown directly, so the label does not depend on SetValue raising valueChanged.
  Show(slider.value());
}

void sliderSpeedRotateJoy::Changed(float speed) {
  // Saved first, because Set_Rotation_Speed is given no speed.
  Prefs::SetFloat(controls::kLookSpeedKey, speed);
  Show(speed);
  PlayerMovement::Instance->Set_Rotation_Speed();
}

// A speed of 0.03 reads as "30".
void sliderSpeedRotateJoy::Show(float speed) { valueText->SetText(fmt::format("{:.0f}", speed * 1000)); }

}  // namespace rb
