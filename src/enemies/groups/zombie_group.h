#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

class EnemyHealth;
class EnemyInGroupMovement;

struct ZombieChild {
  bool dead() const;

  Ref<Object> gameObject;
  Ref<EnemyInGroupMovement> enemyMovement;
  Ref<EnemyHealth> enemyHealth;
};

// Leads the zombies that are its object's children. No group takes part in a match.
class ZombieGroup : public Component {
 public:
  static void Describe(Schema<ZombieGroup>& type);

  void AssignChildZombies(std::string_view tag);
  void ReassignChildZombies();
  void Pause() { paused = true; }
  void Resume() { paused = false; }

 protected:
  void OnCreate() override;
  virtual void OnJoined(EnemyInGroupMovement&) {}
  // A member that has not yet had a frame is within no distance.
  static bool IsWithin(const ZombieChild& member, float distanceToTarget);

  std::vector<ZombieChild> enemies;
  Ref<Object> player;
  float groupRageDistance = 30;  // one member this near its target sets them all off
  bool rage = false;
  bool paused = false;

 private:
  void OnStart() override;
};

// Moves a group to one of three spots soon after the scene starts, so that it is never twice in the same place.
class zombieGroupSpawn : public Component {
 public:
  static void Describe(Schema<zombieGroupSpawn>& type);

 private:
  void OnStart() override;

  Ref<Object> mainTransform;
  Ref<Object> spawn_1, spawn_2, spawn_3;
  int spawnNumber = 0;
};

}  // namespace rb
