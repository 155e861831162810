/*
 * Polls the network during a multiplayer match on the main map, and at the first failed poll shows
 * the connection-lost dialog, tells the bot spawner and stops polling.
 */
#include "multiplayer/match/network_checker.h"

#include "core/hub/map_manager.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "platform/net/http.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "services/analytics/events.h"

namespace rb {
namespace {

// Names the repeating call, so that `CancelCalls` ends the one `OnStart` began.
constexpr std::string_view kCheck = "CheckNetwork";
constexpr float kFirstCheck = 10;  // seconds
constexpr float kCheckPeriod = 15;

}  // namespace

void NetworkChecker::Describe(Schema<NetworkChecker>& type) {
  type.Operation("CheckNetwork", &NetworkChecker::CheckNetwork);
}

void NetworkChecker::OnStart() {
  if (Scenes::activeName() != "A_MainMap" || !mapManager::Instance->isMultiplayerGamplay) return;
  CallEvery(kCheck, kFirstCheck, kCheckPeriod, &NetworkChecker::CheckNetwork);
}

void NetworkChecker::CheckNetwork() {
  if (Network::IsReachable()) return;
  mapManager::Instance->matchDialogs->dialog_connection_lost->Show();
  BotSpawner::Instance->Handle_ConnectionLost();
  // Without this the dialog and the logged event would come again every 15 seconds.
  CancelCalls(kCheck);
  LogEvent("multiplayer_connection_lost");
}

}  // namespace rb
