#pragma once

#include "platform/scene/component.h"

namespace rb {

class NavAgent;

// Sends an agent to a random place of the farm's pasture.
void StrollOnFarm(NavAgent& agent, const Object& farmCenter);

// Wanders a farm animal about the pasture.
class InZoneMovement : public Component {
 public:
  static void Describe(Schema<InZoneMovement>& type);

  Ref<Object> farmCenter;  // the farm quest sets it on the animals that it creates
  float wanderTimer = 15;  // seconds between strolls

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<NavAgent> nav;
  float timer = 0;
};

// Takes the footstep events of a zombie figure that has no health: one in a cutscene.
class zombieEmptyEvent : public Component {
 public:
  static void Describe(Schema<zombieEmptyEvent>& type);

  void Zombie_Footsteps() {}
};

}  // namespace rb
