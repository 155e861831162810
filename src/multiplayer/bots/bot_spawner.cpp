#include "multiplayer/bots/bot_spawner.h"

#include "platform/scene/schema.h"

namespace rb {

void BotSpawner::Describe(Schema<BotSpawner>& type) { type.Shown("currentLocation", &BotSpawner::currentLocation); }

void BotSpawner::OnCreate() { Instance = this; }

void BotSpawner::InstantiateInitialBotsInLocation(int, bool) {}            // TODO(#11)
void BotSpawner::InstantiateInitialBotsInCurrentLocation(bool) {}          // TODO(#11)
void BotSpawner::RemoveAllBotsInCurrentLocation(bool) {}                   // TODO(#11)
void BotSpawner::RemoveBot(Object&) {}                                     // TODO(#11)
void BotSpawner::TeleportBotWithDelay(float, Object&, Vec3, Quat, int) {}  // TODO(#11)

}  // namespace rb
