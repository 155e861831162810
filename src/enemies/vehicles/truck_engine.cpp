/*
 * Turns the change of speed between frames into pretended revs, picks a gear by them and mixes
 * three sound loops to match. Run keeps the order revs, gear, sound, so a shift is heard in its
 * own frame, while its ratio first tells on the revs of the next. Several steps go by frames, not
 * seconds, so the sound depends on the frame rate.
 */
#include "enemies/vehicles/truck_engine.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kRevResponse = 0.05f;  // of the gap, each frame
constexpr float kRevLimit = 5500;
constexpr float kRevsAfterLimit = 5200;
constexpr float kCrawl = 5;    // units a second
constexpr float kCruise = 10;  // units a second
constexpr float kShiftTimeStep = 0.1f;
constexpr float kHighestPitch = 10;

// Shares of the gap that a volume closes each frame.
constexpr float kGently = 0.1f;
constexpr float kBriskly = 0.2f;

void Ease(AudioSource& source, float volume, float share) { source.SetVolume(Lerp(source.volume(), volume, share)); }

}  // namespace

void TruckEngine::Sounds::Describe(Schema<Sounds>& type) {
  type.Field("IdleEngine", &Sounds::IdleEngine)
      .Field("LowEngine", &Sounds::LowEngine)
      .Field("HighEngine", &Sounds::HighEngine);
}

void TruckEngine::Setting::Describe(Schema<Setting>& type) {
  type.Field("shiftDownRPM", &Setting::shiftDownRPM)
      .Field("shiftUpRPM", &Setting::shiftUpRPM)
      .Field("idleRPM", &Setting::idleRPM)
      .Field("automaticGear", &Setting::automaticGear)
      .Field("gears", &Setting::gears);
}

void TruckEngine::Run(float speed, const Setting& carSetting, const Sounds& carSounds) {
  const float acceleration = (speed - std::exchange(prevSpeed, speed)) / Time::delta();
  // An acceleration of 2 in gear 1 aims at 2 * 500 * 9 = 9000 revs, and the first frame from 0
  // reaches 450. At a steady speed the aim is 0 and the revs die down. at() throws if the gear has
  // no ratio.
  motorRPM =
      Lerp(motorRPM, std::abs(acceleration * carSetting.idleRPM * carSetting.gears.at(currentGear)), kRevResponse);
  if (motorRPM > kRevLimit) motorRPM = kRevsAfterLimit;
  if (carSetting.automaticGear) ChooseGear(speed, acceleration, carSetting);
  Mix(acceleration, carSetting, carSounds);
}

void TruckEngine::ChooseGear(float speed, float acceleration, const Setting& carSetting) {
  // Gears 0 and 1 change places only below 5 units a second: the general shift up cannot be
  // reached from gear 0, and the general shift down starts at gear 2.
  if (acceleration < 0 && currentGear == 1) {
    if (speed < kCrawl) ShiftDown();
  } else if (acceleration > 0 && currentGear == 0) {
    if (speed < kCrawl) ShiftUp(carSetting);
  } else if (speed > kCruise && acceleration > 0 && motorRPM > carSetting.shiftUpRPM) {
    ShiftUp(carSetting);
  } else if (currentGear >= 2 && motorRPM < carSetting.shiftDownRPM) {
    ShiftDown();
  }
}

void TruckEngine::ShiftUp(const Setting& carSetting) {
  if (Time::sinceSceneLoad() < shiftDelay || currentGear + 1 >= std::ssize(carSetting.gears)) return;
  ++currentGear;
  shiftDelay = Time::sinceSceneLoad() + 1;
  // At 0.1 a frame this keeps the engine from pulling for about 15 frames; a shift down takes
  // about 20.
  shiftTime = 1.5f;
}

void TruckEngine::ShiftDown() {
  if (Time::sinceSceneLoad() < shiftDelay || currentGear == 0) return;
  --currentGear;
  shiftDelay = Time::sinceSceneLoad() + 0.1f;
  shiftTime = 2;
}

void TruckEngine::Mix(float acceleration, const Setting& carSetting, const Sounds& carSounds) {
  const float revs = (motorRPM - carSetting.idleRPM) / (carSetting.shiftUpRPM - carSetting.idleRPM);
  const float pitch = std::clamp(revs + 0.5f, 1.f, kHighestPitch);
  shiftTime = MoveTowards(shiftTime, 0, kShiftTimeStep);
  AudioSource& low = *carSounds.LowEngine;
  AudioSource& high = *carSounds.HighEngine;
  // The clamp returns the bound itself, so the comparison is exact; with the default setting it
  // holds at 1500 revs or fewer. The loops' pitches and pitchDelay then keep their last values.
  if (pitch == 1) {
    Ease(*carSounds.IdleEngine, 1, kGently);
    Ease(low, 0.5f, kGently);
    Ease(high, 0, kGently);
    return;
  }
  Ease(*carSounds.IdleEngine, 1.8f - pitch, kGently);
  const bool pulling = (acceleration > 0 || pitch > pitchDelay) && shiftTime == 0;
  Ease(low, pulling ? 0 : 0.5f, pulling ? kBriskly : kGently);
  Ease(high, pulling ? 1 : 0.5f, pulling ? kGently : kBriskly);
  low.SetPitch(pitch);
  high.SetPitch(pitch);
  pitchDelay = pitch;
}

void TruckEngine::Silence(const Sounds& carSounds) {
  // Set at once, since no Run follows to ease them while the vehicle is paused.
  for (AudioSource* source : {carSounds.IdleEngine, carSounds.LowEngine, carSounds.HighEngine}) source->SetVolume(0);
}

}  // namespace rb
