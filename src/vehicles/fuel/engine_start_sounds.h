#pragma once

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class AudioSource;

// Chooses between the sound of an engine that catches and of one that has no fuel.
class SetEngineStartSound : public Component {
 public:
  static void Describe(Schema<SetEngineStartSound>& type);

  void PlayStartSound();
  void SetNormalEngineStartClip();
  void SetNoFuelEngineStartClip();

 private:
  Ref<AudioSource> engineStartAudiosource;
  Asset<AudioClip> engineStartClip, engineStartNoFuelClip;
};

// For a car that is already running when the scene opens: the engine's loops, without the starter.
class engineSoundStart : public Component {
 public:
  static void Describe(Schema<engineSoundStart>& type);

 private:
  void OnStart() override;

  Ref<Object> engine_sounds, startupSound;
};

}  // namespace rb
