#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class AudioSource;

// A radio of one station that plays Ogg Vorbis files from the web. The game's own cars use AssetCarRadio.
class CarRadio : public Component {
 public:
  static void Describe(Schema<CarRadio>& type);
  static inline Ref<CarRadio> Instance;

  void PlayMusic();
  void StopMusic();

 private:
  void OnCreate() override { Instance = this; }
  void OnFrame() override;
  void ChangeClip();
  void PlayFrom(float seconds);

  std::vector<std::string> clips;  // addresses
  Ref<AudioSource> audioSource;

  std::vector<std::string> availableClips;  // not yet played in this pass
  std::shared_ptr<AudioClip> myClip;
  bool paused = false;
  float pauseTimer = 0;  // seconds since it was stopped
};

}  // namespace rb
