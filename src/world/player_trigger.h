#pragma once

#include "platform/scene/component.h"

namespace rb {

// A trigger that only the player on foot sets off.
class PlayerTrigger : public Component {
 protected:
  // He stands on foot within the trigger's sphere now, whether or not he walked in since it had something to say.
  bool PlayerWithin() const;

 private:
  virtual void Touched() = 0;
  virtual void Left() {}

  void OnTriggerEnter(Collider& other) final;
  void OnTriggerExit(Collider& other) final;

  int lastFrame = -1;  // in which he last left
};

// Tells the guidance that a door has opened, when the door is on a quest's route.
void ReachWaypointOf(const Component& door);

}  // namespace rb
