#include "enemies/music/combat_music_activator.h"

#include "platform/scene/schema.h"

namespace rb {

void CombatMusicActivator::Describe(Schema<CombatMusicActivator>& type) {
  type.Operation("Multi_EndScreen_Music_Start", &CombatMusicActivator::Multi_EndScreen_Music_Start)
      .Operation("Multi_EndScreen_Music_Stop", &CombatMusicActivator::Multi_EndScreen_Music_Stop);
}

void CombatMusicActivator::OnCreate() { Instance = this; }

void CombatMusicActivator::Multi_EndScreen_Music_Start() {}  // TODO(#6)
void CombatMusicActivator::Multi_EndScreen_Music_Stop() {}   // TODO(#6)

}  // namespace rb
