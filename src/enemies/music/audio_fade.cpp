/*
 * Changes a source's volume a little each frame, in steps scaled by the frame's time, so that a
 * fade's length does not hang on the frame rate.
 */
#include "enemies/music/audio_fade.h"

#include "platform/audio/audio_source.h"

namespace rb {

Sequence AudioFade::FadeOut(Ref<AudioSource> audioSource, float FadeTime) {
  const float startVolume = audioSource->volume();
  while (audioSource->volume() > 0) {
    // From 0.8 over 2 seconds, a frame of 0.05 seconds takes off 0.02.
    audioSource->SetVolume(audioSource->volume() - startVolume * Time::delta() / FadeTime);
    co_await NextFrame();
  }
  audioSource->Stop();
  audioSource->SetVolume(startVolume);
}

Sequence AudioFade::FadeIn(Ref<AudioSource> audioSource, float FadeTime, float startVolume, float targetVolume) {
  audioSource->SetVolume(startVolume);
  audioSource->Play();
  // Clamped, so a target above 1 still ends the loop on a source whose volume stops at 1.
  while (audioSource->volume() < Clamp01(targetVolume)) {
    audioSource->SetVolume(audioSource->volume() + targetVolume * Time::delta() / FadeTime);
    co_await NextFrame();
  }
}

}  // namespace rb
