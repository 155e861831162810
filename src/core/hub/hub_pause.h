#pragma once

#include "core/hub/hub_duty.h"

namespace rb {

// The cooperative pause and the pause menu. All panels share one flag: the first to close resumes the world.
class HubPause : public HubDuty {
 public:
  static void Describe(Schema<HubPause>& type);

  void Pause();
  void Resume();

  void pauseMap();
  void unpauseMap();
  void unpauseMap_carselector();
  void restartMap();
  void garageMap();
  // False once a way out of the city has been taken: the others are shut until its scene loads.
  bool TakeWayOut();

  // Hides the menu, if it is open, and leaves the HUD and the pause to the caller.
  void CloseMenu();
  bool menuOpen() const;
  // Seconds of the world's own time, none of which pass while a panel pauses it: what is timed so would otherwise
  // go on, and open its dialogs, under the pause menu.
  static Sequence WorldSeconds(float seconds);
  void LayOutForMatch();

  bool gamePaused = false;

 private:
  bool leaving = false;

  Ref<Object> pausePanel;
  Ref<Object> pause_pets_button, pause_cars_button;
  Ref<Object> pause_txt, pause_singleplayer, pause_multiplayer;
};

}  // namespace rb
