/*
 * Enters the multiplayer components in the registry, each class under a string equal to its name.
 * RegisterMultiplayer is the one way in, and nothing is kept here between calls.
 */
#include "multiplayer/components.h"

#include "multiplayer/bots/bot_attack.h"
#include "multiplayer/bots/bot_friend_movement.h"
#include "multiplayer/bots/bot_health.h"
#include "multiplayer/bots/bot_movement.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/bots/bot_weapon_manager.h"
#include "multiplayer/bots/random_skin_on_start.h"
#include "multiplayer/bots/spawn_checks.h"
#include "multiplayer/match/fake_stats.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "multiplayer/match/multiplayer_game_difficulty.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "multiplayer/match/network_checker.h"
#include "multiplayer/names/set_name.h"
#include "platform/scene/registry.h"

namespace rb {

// Each string is the name a component is known by in the registry, so it has to stay as it is even
// if the class is renamed. A new component of this module needs its header above and a line here;
// the lines go by alphabet, which makes a missing or doubled one easy to spot.
void RegisterMultiplayer(Registry& registry) {
  registry.Add<BotAttack>("BotAttack");
  registry.Add<BotFriendMovement>("BotFriendMovement");
  registry.Add<BotHealth>("BotHealth");
  registry.Add<BotMovement>("BotMovement");
  registry.Add<BotSpawner>("BotSpawner");
  registry.Add<BotTorchActivator>("BotTorchActivator");
  registry.Add<BotWeaponManager>("BotWeaponManager");
  registry.Add<DestroyBotInsideObject>("DestroyBotInsideObject");
  registry.Add<FakeStats>("FakeStats");
  registry.Add<HubMatchDialogs>("HubMatchDialogs");
  registry.Add<MultiplayerController>("MultiplayerController");
  registry.Add<MultiplayerGameDifficulty>("MultiplayerGameDifficulty");
  registry.Add<MultiplayerStats>("MultiplayerStats");
  registry.Add<NetworkChecker>("NetworkChecker");
  registry.Add<RandomSkinOnStart>("RandomSkinOnStart");
  registry.Add<SetName>("SetName");
}

}  // namespace rb
