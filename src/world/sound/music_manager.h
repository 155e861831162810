/*
 * Declares the component through which scene events and other code start and stop the story's
 * music.
 */
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace rb {

class AudioSource;

// The story's music. A piece always replaces the one before it.
class musicManager : public Component {
 public:
  static void Describe(Schema<musicManager>& type);
  // Set in OnCreate, so it must not be used before that has run.
  static inline Ref<musicManager> Instance;

  void Audio_Music_MainTutorial();
  void Audio_Music_SurvivorTutorial();
  void Audio_Music_UnlockedHospital();
  void Audio_Music_Church();
  void Audio_Music_MapsCollected();
  void Audio_Music_ScientistKilled();
  void Audio_Music_OFF();

 private:
  void OnCreate() override;
  // Pieces play once unless the caller asks for a loop.
  void Play(const Asset<AudioClip>& piece, bool loop = false);

  Ref<AudioSource> asorMusic;
  Asset<AudioClip> music_tutorial, music_unlockedHospital, music_church, music_mapscollected, music_scientistkilled;
};

}  // namespace rb
