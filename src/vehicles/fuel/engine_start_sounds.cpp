/*
 * Plays a car's starter sound, and brings up cars that already run without it. The clip must be
 * set before PlayStartSound, which plays whatever the source holds.
 */
#include "vehicles/fuel/engine_start_sounds.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"

namespace rb {

void SetEngineStartSound::Describe(Schema<SetEngineStartSound>& type) {
  type.Field("engineStartAudiosource", &SetEngineStartSound::engineStartAudiosource)
      .Field("engineStartClip", &SetEngineStartSound::engineStartClip)
      .Field("engineStartNoFuelClip", &SetEngineStartSound::engineStartNoFuelClip);
}

void SetEngineStartSound::PlayStartSound() { engineStartAudiosource->Play(); }

void SetEngineStartSound::SetNormalEngineStartClip() { engineStartAudiosource->SetClip(engineStartClip); }

void SetEngineStartSound::SetNoFuelEngineStartClip() { engineStartAudiosource->SetClip(engineStartNoFuelClip); }

void engineSoundStart::Describe(Schema<engineSoundStart>& type) {
  type.Field("engine_sounds", &engineSoundStart::engine_sounds).Field("startupSound", &engineSoundStart::startupSound);
}

void engineSoundStart::OnStart() {
  // Must come before Show: enabling the object would otherwise play the starter. The object is
  // still shown, so later calls can use its source.
  startupSound->Get<AudioSource>()->playOnEnable = false;
  startupSound->Show();
  engine_sounds->Show();
}

}  // namespace rb
