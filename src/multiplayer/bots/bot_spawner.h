#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/scenes.h"

namespace rb {

// Creates, moves and removes the bots of a match, place by place. A place is a location id: 0 is the street, and each
// interior that a match can enter has an id of its own, so that it gets its own bots while those outside keep theirs.
class BotSpawner : public Component {
 public:
  // One kind of bot, as the scene lists it.
  struct BotType {
    static void Describe(Schema<BotType>& type);

    Prefab botTemplate;  // already bears `tag`, since its name label is made up before the spawner tags it
    std::vector<int> initialBotsNumberInLocations;  // by location id
    std::vector<int> maxBotsNumberInLocations;      // by location id, for the top-up
    int maxBotsNumber = 0;                          // all locations together
    float spawnInterval = 10;                       // seconds, the top-up's mean wait
    float spawnIntervalVariance = 0;                // seconds either way
    std::string tag;                                // begins with "Bot", and no other type has it

    // Every live bot of the type, and the same bots by location.
    std::vector<Ref<Object>> bots;
    std::vector<std::vector<Ref<Object>>> currentBotsInLocations;
  };

  static void Describe(Schema<BotSpawner>& type);
  static inline Ref<BotSpawner> Instance;
  // The bots' own pause: the hub's pause does not reach them. Every bot's legs and arms listen here.
  static inline Event<> pauseBots;
  static inline Event<> resumeBots;

  // Empty when no free ground was found near the player, or when the bot did not survive its creation.
  Ref<Object> InstantiateBotNearPlayer(BotType& bt, int locationId, bool displayPointingArrow, bool paused);
  Ref<Object> InstantiateBotOnPosition(BotType& bt, int locationId, Vec3 position, Quat rotation,
                                       bool displayPointingArrow, bool paused);
  // Once a match for each location.
  void InstantiateInitialBotsInLocation(int locationId, bool paused);
  void InstantiateInitialBotsInCurrentLocation(bool paused);
  void StartBotSpawningLoops();
  // The Co-op formation: rows along +x, slots along z, in world axes; the player takes one place at random.
  void InstantiateBots(Object& player, BotType& bt, int locationId, Vec3 centrePointPosition, Quat rotation,
                       int numberOfBotsInARow, int numberOfBots, bool displayPointingArrow, bool paused);
  void MoveAllBotsToNewPosition(Object& player, Vec3 centrePointPosition, Quat rotation, int newLocationId,
                                int numberOfBotsInARow, bool paused);
  void MoveBotToNewPosition(Object& bot, Vec3 position, Quat rotation, int newLocationId, bool paused);
  // Brings a pursuer through an interior's door after the player.
  void TeleportBotWithDelay(float delay, Object& bot, Vec3 targetPosition, Quat targetRotation, int targetLocationId);
  // Forgets the bot; the caller destroys it.
  void RemoveBot(Object& bot);
  void RemoveAllBotsInLocation(int locationId, bool clearVisitedLocation);
  void RemoveAllBotsInCurrentLocation(bool clearVisitedLocation);
  void RemoveAllBots();
  void DisableAllBots();
  // Gives how many it switched on.
  int EnableAllBots();
  void RestoreFullBotsHealth();
  void ResumeCurrentBots();
  void Handle_ConnectionLost();

  BotType* TypeOf(const Object& bot);
  int BotCount() const;

  std::vector<BotType> botTypes;  // the last is the Co-op ally
  std::vector<int> visitedLocations;
  int currentLocation = 0;  // where the player is
  Ref<Object> player;
  // Collision meshes under which a point counts as buried.
  std::string hillDirtMesh1, hillDirtMesh2, boxMesh;

 private:
  void OnCreate() override;

  Sequence SpawningLoop(int typeIndex);
  Sequence Teleport(float delay, Ref<Object> bot, Vec3 position, Quat rotation, int locationId);
  std::vector<Ref<Object>>& LocationSet(BotType& bt, int locationId);
  void Relocate(Object& bot, int newLocationId);
  bool InPlayersSight(Vec3 point) const;
  // Lays out `total` places, calling `place` for each but the player's.
  template <class Place>
  void Formation(Object& player, Vec3 centre, Quat rotation, int perRow, int total, Place place);

  Ref<Object> botParentObject;
  Prefab pointingArrowTemplate;
};

}  // namespace rb
