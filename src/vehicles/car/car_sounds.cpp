/*
 * Turns revs, throttle and nitro into volumes and pitches. Both Follow methods shift volumes a
 * little on each call, so fades run at the pace of the caller's steps. FollowEngine keeps its last
 * pitch to tell rising revs from falling ones.
 */
#include "vehicles/car/car_sounds.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "vehicles/car/car_settings.h"

namespace rb {
namespace {

void Ease(AudioSource& source, float volume, float share) { source.SetVolume(Lerp(source.volume(), volume, share)); }

}  // namespace

void CarSounds::Describe(Schema<CarSounds>& type) {
  type.Field("IdleEngine", &CarSounds::IdleEngine)
      .Field("LowEngine", &CarSounds::LowEngine)
      .Field("HighEngine", &CarSounds::HighEngine)
      .Field("nitro", &CarSounds::nitro)
      .Shown("muted", &CarSounds::muted);
}

void CarSounds::FollowEngine(float motorRPM, float accel, const CarSetting& setting) {
  const float revs = (motorRPM - setting.idleRPM) / (setting.shiftUpRPM - setting.idleRPM);
  // Idle revs give 1.2 and shift-up revs 2.2; only revs of about -0.2 or less clamp to exactly 1,
  // the case tested below.
  const float Pitch = std::clamp(revs + 1.2f, 1.0f, 10.0f);
  // Runs down even while muted, so an old gear change does not linger after unmuting.
  shiftTime = MoveTowards(shiftTime, 0, 0.1f);
  if (muted) return;
  if (Pitch == 1) {
    Ease(*IdleEngine, 1, 0.1f);
    Ease(*LowEngine, 0.5f, 0.1f);
    Ease(*HighEngine, 0, 0.1f);
    return;
  }
  Ease(*IdleEngine, 1.8f - Pitch, 0.1f);
  if ((Pitch > PitchDelay || accel > 0) && shiftTime == 0) {
    Ease(*LowEngine, 0, 0.2f);
    Ease(*HighEngine, 1, 0.1f);
  } else {
    Ease(*LowEngine, 0.5f, 0.1f);
    Ease(*HighEngine, 0.5f, 0.2f);
  }
  LowEngine->SetPitch(Pitch);
  HighEngine->SetPitch(Pitch);
  PitchDelay = Pitch;
}

void CarSounds::FollowNitro(bool burning) {
  if (burning) {
    Ease(*nitro, 1, 10 * Time::kStep);
    if (!nitro->isPlaying()) nitro->Play();
  } else if (nitro->isPlaying()) {
    // A fixed step lands on exactly 0, which Stop waits for; Ease only ever closes a share of the
    // gap.
    nitro->SetVolume(MoveTowards(nitro->volume(), 0, 2 * Time::kStep));
    if (nitro->volume() == 0) nitro->Stop();
  }
}

void CarSounds::SetMuted(bool on) {
  muted = on;
  if (!on) return;
  for (const Ref<AudioSource>& source : {IdleEngine, LowEngine, HighEngine, nitro}) source->SetVolume(0);
}

}  // namespace rb
