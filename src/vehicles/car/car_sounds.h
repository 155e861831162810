#pragma once

#include "platform/scene/component.h"

namespace rb {

class AudioSource;
struct CarSetting;

// The engine's three loops, mixed and pitched by its speed, and the nitro's hiss.
class CarSounds {
 public:
  static void Describe(Schema<CarSounds>& type);

  void FollowEngine(float motorRPM, float accel, const CarSetting& setting);
  // The engine sounds off the throttle for a moment; `shiftTime` runs down by 0.1 a step.
  void NoteGearChange(float time) { shiftTime = time; }
  void FollowNitro(bool burning);
  void SetMuted(bool on);

 private:
  Ref<AudioSource> IdleEngine, LowEngine, HighEngine, nitro;
  float PitchDelay = 0;  // the pitch of the step before
  float shiftTime = 0;
  bool muted = false;
};

}  // namespace rb
