/*
 * Averages the frame rate over each interval and writes it to one or two texts.
 */
#include "diagnostics/fps_count.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace rb {

void FPScount::Describe(Schema<FPScount>& type) {
  type.Field("updateInterval", &FPScount::updateInterval)
      .Optional("_guitext", &FPScount::_guitext)
      .Optional("_guitext_smooth", &FPScount::_guitext_smooth)
      .Shown("smoothenedFps", &FPScount::smoothenedFps);
}

void FPScount::OnStart() {
  // OnFrame uses _guitext unchecked, so without it the component switches itself off.
  if (!_guitext) SetEnabled(false);
  timeleft = updateInterval;
}

void FPScount::OnFrame() {
  if (Time::delta() <= 0) return;  // a halted frame has no rate
  timeleft -= Time::delta();
  // Dividing by the scaled delta alone would mislead: at half speed and 60 frames a second, 0.5 /
  // (1/120) gives 60 again.
  accum += Time::scale() / Time::delta();
  frames += 1;
  if (timeleft > 0) return;

  const float rate = accum / frames;
  smoothenedFps = smoothenedFps * 0.8f + rate * 0.2f;
  accum = frames = 0;
  timeleft = updateInterval;
  _guitext->SetText(fmt::format("{:.1f}", rate));
  if (_guitext_smooth) _guitext_smooth->SetText(fmt::format("{:.1f}", smoothenedFps));
}

}  // namespace rb
