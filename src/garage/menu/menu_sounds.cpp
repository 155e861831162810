#include "garage/menu/menu_sounds.h"

#include "platform/scene/schema.h"

namespace rb {

void MenuSounds::Describe(Schema<MenuSounds>& type) {
  type.Operation("AudioMap_Popup", &MenuSounds::AudioMap_Popup)
      .Operation("AudioMap_ButtonClick", &MenuSounds::AudioMap_ButtonClick)
      .Operation("AudioMap_Unlock", &MenuSounds::AudioMap_Unlock)
      .Operation("AudioMap_Error", &MenuSounds::AudioMap_Error)
      .Operation("Audio_Random_Thunder", &MenuSounds::Audio_Random_Thunder);
}

void MenuSounds::AudioMap_Popup() {}        // TODO(#8)
void MenuSounds::AudioMap_ButtonClick() {}  // TODO(#8)
void MenuSounds::AudioMap_Unlock() {}       // TODO(#8)
void MenuSounds::AudioMap_Error() {}        // TODO(#8)
void MenuSounds::Audio_Random_Thunder() {}  // TODO(#8)

}  // namespace rb
