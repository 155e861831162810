/*
 * Switches the story's music on one AudioSource, which OnCreate must fetch before a piece is asked
 * for. The registered operations mostly go through Play, which stops the old piece and sets
 * looping anew.
 */
#include "world/sound/music_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"

namespace rb {
namespace {

constexpr float kVictoryDelay = 1;  // seconds

}  // namespace

void musicManager::Describe(Schema<musicManager>& type) {
  type.Field("music_tutorial", &musicManager::music_tutorial)
      .Field("music_unlockedHospital", &musicManager::music_unlockedHospital)
      .Field("music_church", &musicManager::music_church)
      .Field("music_mapscollected", &musicManager::music_mapscollected)
      .Field("music_scientistkilled", &musicManager::music_scientistkilled);
  type.Operation("Audio_Music_MainTutorial", &musicManager::Audio_Music_MainTutorial)
      .Operation("Audio_Music_SurvivorTutorial", &musicManager::Audio_Music_SurvivorTutorial)
      .Operation("Audio_Music_UnlockedHospital", &musicManager::Audio_Music_UnlockedHospital)
      .Operation("Audio_Music_Church", &musicManager::Audio_Music_Church)
      .Operation("Audio_Music_MapsCollected", &musicManager::Audio_Music_MapsCollected)
      .Operation("Audio_Music_ScientistKilled", &musicManager::Audio_Music_ScientistKilled)
      .Operation("Audio_Music_OFF", &musicManager::Audio_Music_OFF);
}

void musicManager::OnCreate() {
  Instance = this;
  asorMusic = Get<AudioSource>();
}

void musicManager::Play(const Asset<AudioClip>& piece, bool loop) {
  asorMusic->Stop();
  // The source keeps its loop flag between pieces. Without this line a piece after the tutorial's
  // would loop too.
  asorMusic->loop = loop;
  asorMusic->PlayClip(piece);
}

// The one piece that loops; the others play once and leave silence.
void musicManager::Audio_Music_MainTutorial() { Play(music_tutorial, true); }
void musicManager::Audio_Music_SurvivorTutorial() { Play(music_unlockedHospital); }
void musicManager::Audio_Music_Church() { Play(music_church); }
void musicManager::Audio_Music_MapsCollected() { Play(music_mapscollected); }
void musicManager::Audio_Music_OFF() { asorMusic->Stop(); }

void musicManager::Audio_Music_UnlockedHospital() {
  // Unlike the other pieces this one gives way: it neither cuts off music that is playing nor
  // starts once the Scientist_Killed key exists, whatever its value.
  if (!Prefs::Has("Scientist_Killed") && !asorMusic->isPlaying()) Play(music_unlockedHospital);
}

void musicManager::Audio_Music_ScientistKilled() {
  // Whatever is playing goes on for this second, until Play replaces it.
  CallAfter("ScientistKilled", kVictoryDelay, [this] { Play(music_scientistkilled); });
}

}  // namespace rb
