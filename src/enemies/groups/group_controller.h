#pragma once

#include "enemies/groups/zombie_group.h"
#include "enemies/navigation/patrol_ring.h"

namespace rb {

class NavAgent;

// A pack that rests, or patrols from point to point, and turns on the player as one. It is switched on and off whole.
class GroupController : public ZombieGroup, public PatrolRing {
 public:
  static void Describe(Schema<GroupController>& type);

  void UpdateZombiesActiveStatus();
  void GotoNextPoint();
  void ReturnToLastPoint();
  // Sends one member, which has lost its path, after the others.
  void SendToCurrentPoint(NavAgent& member) const;
  int GetCurrentPoint() const { return currentPoint; }
  void SetMusicActivationDistance(float distance) { musicActivationDistance = distance; }

  int zombiesActivatingMusic = 0;  // living members within the music's distance, at the last pass

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnJoined(EnemyInGroupMovement& member) override;

  // Notes whether a patroller has reached the point.
  bool HasArrived(EnemyInGroupMovement& member);
  void HuntPlayer();
  void SendAllTo(Vec3 point);

  bool isPatrol = false;
  bool isDisabledWhenFarFromPlayer = true;
  float activationDistance = 500;
  float histeresis = 50;
  float distanceCheckInterval = 1;  // seconds
  float musicActivationDistance = 50;

  float distanceCheckTimer = 0;
  bool areObjectsEnabled = true;
  bool isAnyAlreadyWaiting = false;
  bool onceNoticeScareSound = false;
};

}  // namespace rb
