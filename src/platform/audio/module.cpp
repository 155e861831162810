/*
 * Registers the audio system, and the AudioSource component under the name that data uses.
 */
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallAudio(Registry& registry) { registry.AddSystem<AudioSystem>().Add<AudioSource>("AudioSource"); }

}  // namespace rb
