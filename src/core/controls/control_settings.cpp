/*
 * Reads the look speed from the preferences, replacing a value outside its range.
 */
#include "core/controls/control_settings.h"

#include "platform/storage/prefs.h"

namespace rb::controls {

float LookSpeed() {
  constexpr float kUsual = 0.03f;
  const float saved = Prefs::GetFloat(kLookSpeedKey);
  // Zero is refused; 1 is kept.
  return saved > 0 && saved <= 1 ? saved : kUsual;
}

}  // namespace rb::controls
