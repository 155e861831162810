#pragma once

#include "world/player_trigger.h"

namespace rb {

class Collider;
class Drawable;

// The laboratory's door, which the hospital key opens for good.
class enterHospitalScientist : public PlayerTrigger {
 public:
  static void Describe(Schema<enterHospitalScientist>& type);

  void OpenHospitalDoor_Firsttime();
  void MusicStartAgain();

 private:
  void OnStart() override;
  void Touched() override;
  void Left() override { doOnce = false; }
  void RemoveDoor();

  Ref<Drawable> doorRenderer, greyRenderer;
  Ref<Collider> _Boxcol;
  bool doOnce = false;            // the music was started again during this stay
  bool doOnceGlassPopup = false;  // the reminder was shown in this scene
};

}  // namespace rb
