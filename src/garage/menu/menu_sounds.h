#pragma once

#include "platform/scene/component.h"

namespace rb {

// The menu's sounds, all played on the hub's own source.
class MenuSounds : public Component {
 public:
  static void Describe(Schema<MenuSounds>& type);

  void AudioMap_Popup();
  void AudioMap_ButtonClick();
  void AudioMap_Unlock();
  void AudioMap_Error();
  void Audio_Random_Thunder();
};

}  // namespace rb
