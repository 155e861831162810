#include "world/sound/music_manager.h"

#include "platform/scene/schema.h"

namespace rb {

void musicManager::Describe(Schema<musicManager>& type) {
  type.Operation("Audio_Music_MainTutorial", &musicManager::Audio_Music_MainTutorial)
      .Operation("Audio_Music_SurvivorTutorial", &musicManager::Audio_Music_SurvivorTutorial)
      .Operation("Audio_Music_UnlockedHospital", &musicManager::Audio_Music_UnlockedHospital)
      .Operation("Audio_Music_Church", &musicManager::Audio_Music_Church)
      .Operation("Audio_Music_MapsCollected", &musicManager::Audio_Music_MapsCollected)
      .Operation("Audio_Music_ScientistKilled", &musicManager::Audio_Music_ScientistKilled)
      .Operation("Audio_Music_OFF", &musicManager::Audio_Music_OFF);
}

void musicManager::OnCreate() { Instance = this; }

void musicManager::Audio_Music_MainTutorial() {}      // TODO(#9)
void musicManager::Audio_Music_SurvivorTutorial() {}  // TODO(#9)
void musicManager::Audio_Music_UnlockedHospital() {}  // TODO(#9)
void musicManager::Audio_Music_Church() {}            // TODO(#9)
void musicManager::Audio_Music_MapsCollected() {}     // TODO(#9)
void musicManager::Audio_Music_ScientistKilled() {}   // TODO(#9)
void musicManager::Audio_Music_OFF() {}               // TODO(#9)

}  // namespace rb
