/*
 * Registers the service systems, which the code fetches by type with GetSystem, with LocalState
 * ahead of the ad, game and push systems that call it.
 */
#include "platform/modules.h"
#include "platform/scene/registry.h"
#include "platform/services/ad_network.h"
#include "platform/services/game_services.h"
#include "platform/services/local_state.h"
#include "platform/services/notices.h"
#include "platform/services/poster_placement.h"
#include "platform/services/push_messages.h"
#include "platform/services/remote_config.h"
#include "platform/services/sheet.h"

namespace rb {

void InstallServices(Registry& registry) {
  registry.AddSystem<LocalState>();
  registry.AddSystem<RemoteConfig>();
  registry.AddSystem<AdNetwork>();
  registry.AddSystem<GameServices>();
  registry.AddSystem<PushMessages>();
  registry.AddSystem<Notices>();
  // These two carry a text name as well as their type.
  registry.Add<Sheet>("Sheet");
  registry.Add<PosterPlacement>("PosterPlacement");
}

}  // namespace rb
