#pragma once

#include "enemies/spawning/distance_switch.h"

namespace rb {

class BaseHealth;
class Kamikaze;

// Switches zombies and bots on and off by their distance from the player, and brings dead street zombies back.
class Respawner : public DistanceSwitch {
 public:
  static void Describe(Schema<Respawner>& type);
  static inline Ref<Respawner> Instance;

  // Anything that bears no zombie's tag is ignored.
  void AddZombieToEnabler(Object& zombie);
  void RemoveZombieFromEnabler(Object& zombie);
  // Keeps a dead zombie, already reset, switched off until it is time for it to return.
  void Respawn(Object& zombie);

  void AddBotToEnabler(Object& bot);
  void RemoveBotFromEnabler(Object& bot);
  void RemoveAllBotsFromEnabler() { bots.clear(); }

  void SetMusicActivationDistance(float distance) { musicActivationDistance = distance; }

  // The living zombies of each kind within the music's distance, at the last pass.
  int slowZombiesActivatingMusic = 0;
  int fastZombiesActivatingMusic = 0;
  int kamikazeActivatingMusic = 0;
  int bossActivatingMusic = 0;
  int grenadeZombiesActivatingMusic = 0;

 private:
  struct ZombieScripts {
    Ref<Object> zombie;
    Ref<BaseHealth> healthScript;
    Ref<Kamikaze> kamikazeScript;
    int Respawner::*musicCount;  // the one for its kind
  };
  using Roll = std::vector<ZombieScripts>;

  void OnCreate() override;
  void OnStart() override;
  void Pass() override;
  void ShowAll() override;

  static int Respawner::*MusicCountOf(const Object& zombie);
  static void Transfer(const Object& zombie, Roll& from, Roll& to);
  // Those that a cemetery's switch holds are near the player as often as any: they count for the music too.
  void CountHeld();
  void SwitchBots();
  void WaitToReturn(Ref<Object> zombie, float seconds);

  float minRespawnDistance = 200;
  int minRespawnTimeInSeconds = 120;
  int maxRespawnTimeInSeconds = 600;  // never reached
  float musicActivationDistance = 50;

  Roll zombies;
  Roll waitingForRespawnZombies;
  std::vector<Ref<Object>> bots;
  std::vector<Ref<ZombieEnabler>> keepers;  // the switches that hold zombies of their own
};

}  // namespace rb
