#pragma once

#include "platform/scene/component.h"

namespace rb {

// Creates, moves and removes the bots of a match, place by place.
class BotSpawner : public Component {
 public:
  static void Describe(Schema<BotSpawner>& type);
  static inline Ref<BotSpawner> Instance;

  void InstantiateInitialBotsInLocation(int locationId, bool paused);
  void InstantiateInitialBotsInCurrentLocation(bool paused);
  void RemoveAllBotsInCurrentLocation(bool clearVisitedLocation);
  // Forgets the bot; the caller destroys it.
  void RemoveBot(Object& bot);
  // Brings a pursuer through an interior's door after the player.
  void TeleportBotWithDelay(float delay, Object& bot, Vec3 targetPosition, Quat targetRotation, int targetLocationId);

  int currentLocation = 0;  // where the player is; 0 is the street
  // Collision meshes under which a point counts as buried.
  std::string hillDirtMesh1, hillDirtMesh2, boxMesh;

 private:
  void OnCreate() override;
};

}  // namespace rb
