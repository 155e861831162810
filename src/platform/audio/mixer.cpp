/*
 * Reads and writes the settings that hold for all sound in the audio system's one Mix, so the
 * static calls keep no state here and need that system to be registered.
 */
#include "platform/audio/mixer.h"

#include "platform/audio/audio_system.h"

namespace rb {
namespace {

AudioSystem::Mix& TheMix() { return GetSystem<AudioSystem>().mix; }

}  // namespace

void Mixer::TransitionTo(MixerSnapshot snapshot, float seconds) {
  TheMix().snapshot = snapshot;
  TheMix().transition = seconds;
}

MixerSnapshot Mixer::snapshot() { return TheMix().snapshot; }

void Mixer::SetListenerVolume(float volume) { TheMix().listenerVolume = Clamp01(volume); }

float Mixer::listenerVolume() { return TheMix().listenerVolume; }

}  // namespace rb
