/*
 * Spins the beacons every frame and runs the siren in one of two ways, split by the car tag. A
 * tagged vehicle gets a clip when enabled and keeps it; on others a timer picks a new one and
 * starts a horn break. That break is a sequence spanning frames, so disabling has to end it along
 * with the sounds.
 */
#include "vehicles/car/cop_lights.h"

#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "vehicles/car_table.h"

namespace rb {
namespace {

constexpr float kSirenSeconds = 10;
constexpr float kHornSeconds = 0.7f;

}  // namespace

void copLights::Describe(Schema<copLights>& type) {
  type.Field("CopLight1", &copLights::CopLight1)
      .Field("CopLight2", &copLights::CopLight2)
      .Field("CopCube1", &copLights::CopCube1)
      .Field("CopCube2", &copLights::CopCube2)
      .Optional("police_horn_playerCar", &copLights::police_horn_playerCar)
      .Optional("policeAudioSource", &copLights::policeAudioSource)
      .Optional("policeHornAudioSource", &copLights::policeHornAudioSource)
      .Field("policeAudioClips", &copLights::policeAudioClips)
      .Field("rotationsPerMinute", &copLights::rotationsPerMinute)
      .Operation("onPress_horn", &copLights::onPress_horn)
      .Operation("onRelease_horn", &copLights::onRelease_horn);
}

// OnFrame turns all beacons by the same angle, so this half turn, given once, lasts.
void copLights::OnStart() { CopLight2->Rotate(kUp * 180.0f); }

void copLights::OnEnable() {
  ChooseSiren();
  if (!HasTag(tags::kCar)) {
    Run(HornBetweenSirens());
  } else if (policeAudioSource) {
    policeAudioSource->Play();
  }
}

void copLights::OnFrame() {
  for (const Ref<Object>& beacon : {CopLight1, CopLight2, CopCube1, CopCube2}) {
    // One turn a minute is 6 degrees a second: at 50 the beacons turn 300 degrees a second, a full
    // circle in 1.2 seconds.
    beacon->Rotate(kUp * (rotationsPerMinute * 6 * Time::delta()));
  }
  if (HasTag(tags::kCar)) return;
  timer += Time::delta();
  if (timer <= kSirenSeconds) return;
  timer = 0;
  ChooseSiren();
  Run(HornBetweenSirens());
  if (++hornsCounter == 2) {
    ChooseSiren();
    hornsCounter = 0;
  }
}

void copLights::OnDisable() {
  // A sequence still waiting out its horn would otherwise start the siren again after the stops
  // below.
  StopSequences();
  if (policeAudioSource) policeAudioSource->Stop();
  if (policeHornAudioSource) policeHornAudioSource->Stop();
}

void copLights::ChooseSiren() {
  if (policeAudioSource && !policeAudioClips.empty()) policeAudioSource->SetClip(Random().Pick(policeAudioClips));
}

// Once the horn ends, the siren plays whichever clip ChooseSiren set last, so a pick made during
// the wait still counts. Unless both sources exist, nothing is stopped or started.
Sequence copLights::HornBetweenSirens() {
  if (!policeAudioSource || !policeHornAudioSource) co_return;
  policeAudioSource->Stop();
  policeHornAudioSource->Play();
  co_await Seconds(kHornSeconds);
  policeHornAudioSource->Stop();
  policeAudioSource->Play();
}

void copLights::onPress_horn() {
  if (name() == cars::kSheriffName && police_horn_playerCar) police_horn_playerCar->Play();
}

void copLights::onRelease_horn() {
  if (name() == cars::kSheriffName && police_horn_playerCar) police_horn_playerCar->Stop();
}

}  // namespace rb
