#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// Lets buttons choose a figure's motion: each operation sets the animator's "AnimationIndex".
class Animations : public Component {
 public:
  static void Describe(Schema<Animations>& type);
};

// Stiffens a ragdoll: every body below `player` becomes kinematic, and every collider is switched on.
class ragdollDisable : public Component {
 public:
  static void Describe(Schema<ragdollDisable>& type);

 private:
  void OnCreate() override;

  Ref<Object> player;
};

// Logs where every object of the default layer stands.
class overlapChecker : public Component {
 private:
  void OnStart() override;
};

// Marks a place for the player.
class playerPosition : public Component {};

// The number of a build, as a record for data files.
struct BuildScriptableObject {
  static void Describe(Schema<BuildScriptableObject>& type);

  std::string BuildNumber = "1";
};

}  // namespace rb
