#pragma once

#include "platform/scene/calls.h"
#include "world/player_trigger.h"

namespace rb {

class AchievementController;

// One side of a doorway. Its object's tag says whether it leads in or out, and its name what kind of place is behind
// it.
class enterBuilding : public PlayerTrigger {
 public:
  static void Describe(Schema<enterBuilding>& type);

  static inline bool isInsideBuilding = false;

  Sequence Load_Interior();
  void Enable_Interior() { interiorObject->Show(); }
  void Disable_Interior() { interiorObject->Hide(); }
  void Enable_Joys_Screen();
  void CountForAds();
  Sequence TeleportAfterDelay(Ref<Object> target);

 private:
  void OnLoaded() override;
  void OnDestroy() override { isInsideBuilding = false; }
  void Touched() override;

  void BringPursuers();
  Sequence Enter();
  Sequence Exit();
  void ApplyPreset();
  void Transport(Object& traveller) const;
  int targetLocationId() const;

  Ref<Object> playerTransform;
  Ref<Object> transportPos;
  Ref<Object> interiorObject;
  Ref<AchievementController> visitHospitalAchievementController, openTheBunkerAchievementController;
  Calls passed;  // as the interior is switched on, or off
};

// Reports the player's first visit to a building that stands open to the street.
class trigger_enter_modular_building : public PlayerTrigger {
 public:
  static void Describe(Schema<trigger_enter_modular_building>& type);

  bool doOnce = false;

 private:
  void Touched() override;
  void Stop_Events();
};

// Switches the zombies who live indoors.
class activateInteriorZombies : public Component {
 public:
  static void Describe(Schema<activateInteriorZombies>& type);
  static inline Ref<activateInteriorZombies> Instance;

  // Those still standing are back at their posts, and not waiting at the door where they last saw him.
  void On_Zombies();
  void Off_Zombies() { SetShown(false); }

 private:
  struct Post {
    Ref<Object> zombie;
    Vec3 position;
    Quat rotation;
  };

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void SetShown(bool shown);

  Ref<Object> zombiesInteriorObjs_slow, zombiesInteriorObjs_fast;
  std::vector<Post> posts;
};

}  // namespace rb
