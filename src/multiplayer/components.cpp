#include "multiplayer/components.h"

#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "multiplayer/names/set_name.h"
#include "platform/scene/registry.h"

namespace rb {

void RegisterMultiplayer(Registry& registry) {
  registry.Add<BotSpawner>("BotSpawner");
  registry.Add<HubMatchDialogs>("HubMatchDialogs");
  registry.Add<MultiplayerController>("MultiplayerController");
  registry.Add<MultiplayerStats>("MultiplayerStats");
  registry.Add<SetName>("SetName");
}

}  // namespace rb
