#pragma once

#include "platform/scene/sequence.h"

namespace rb {

class AudioSource;

// Fades of any source, for the caller to run. Times are seconds.
struct AudioFade {
  // Once silent, the source stops and gets its first volume back.
  static Sequence FadeOut(Ref<AudioSource> audioSource, float FadeTime);
  // Plays the source from its beginning.
  static Sequence FadeIn(Ref<AudioSource> audioSource, float FadeTime, float startVolume, float targetVolume);
};

}  // namespace rb
