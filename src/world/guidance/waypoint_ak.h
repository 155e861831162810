#pragma once

#include <string>

#include "platform/scene/calls.h"

namespace rb {

class Collider;

// One step of a route: a trigger in the city or in an interior. A door of an interior is a waypoint too, paired with
// the door on its other side.
class WaypointAK : public Component {
 public:
  static void Describe(Schema<WaypointAK>& type);

  // Called by its own trigger, and by doors that open.
  void SetWaypointAsReached();
  // The player's own target, reached by walking or driving into it, or by the jump there.
  void MapTargetReached();
  bool isDoor() const { return exitWaypoint != nullptr; }

  std::string waypointId;        // saved as "Waypoint_" + this
  Ref<WaypointAK> exitWaypoint;  // the door on the other side of a doorway
  bool isInterior = false;
  int targetLocationId = 0;  // where it lies; for a door, where it leads. 0 is the street
  bool canBeReachedEarlier = false;
  bool isReached = false;
  bool isMapPlayerTarget = false;
  bool destroyObjectOnEnter = false;
  bool collectByCar = false;   // the car the player sits in reaches it too
  bool isTriggerBased = true;  // else only a door that opens reaches it
  bool notifyController = false;
  bool fastTravel = false;     // may be jumped to while it is the one guided to
  Calls waypointEvent;         // when its route takes it
  Calls currentWaypointEvent;  // as the arrow turns to it
  Calls waypointTriggerEvent;  // whenever it is reached; its route listens here

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  bool IsPlayerOrHisCar(const Collider& other, bool byCar) const;
};

}  // namespace rb
