#pragma once

#include "platform/scene/component.h"

namespace rb {

// The desert's pause menu. Unlike the city's, it stops time.
class DesertOptions : public Component {
 public:
  static void Describe(Schema<DesertOptions>& type);

  void openOptionsPanel();
  void closeOptionsPanel();
  void Music_On();
  void Music_Off();

 private:
  void OnStart() override;
  void SetPaused(bool paused);
  void SetMusic(bool on);

  Ref<Object> optionsPanel;
  Ref<Object> button_musicon, button_musicoff;  // each shows while the music is so
};

}  // namespace rb
