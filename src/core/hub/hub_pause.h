#pragma once

#include "platform/scene/component.h"

namespace rb {

// The cooperative pause and the pause menu. All panels share one flag: the first to close resumes the world.
class HubPause : public Component {
 public:
  static void Describe(Schema<HubPause>& type);

  void Pause();
  void Resume();

  void pauseMap();
  void unpauseMap();
  void unpauseMap_carselector();
  void restartMap();
  void garageMap();

  // Mutes the world through the mixer, or lets it be heard again. Matches are never muted.
  void SetPausedSnapshot(bool paused);

  bool gamePaused = false;
};

}  // namespace rb
