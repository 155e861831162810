#pragma once

#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class AudioSource;

// The desert hub's own sounds, and its music, which gives way to the car's radio.
class DesertSounds : public Component {
 public:
  static void Describe(Schema<DesertSounds>& type);

  void SetMusic(bool on);
  void PlayStart();
  void PlayTick();
  // Ends the music too.
  void PlayEnd();
  void Audio_Random_Thunder();
  void Audio_Thunder();

 private:
  void OnFrame() override;

  Ref<AudioSource> audioS, musicObject;
  std::vector<Ref<AudioSource>> radio;
  Asset<AudioClip> sound_slowdown, sound_enddemol, sound_timerTick, sound_thunder;
  std::vector<Asset<AudioClip>> sound_thunders;
};

}  // namespace rb
