#include "multiplayer/match/fake_stats.h"

#include "core/hub/map_manager.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "multiplayer/names/set_name.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kCheckPeriod = 1;  // seconds

}  // namespace

void FakeStats::Describe(Schema<FakeStats>& type) {
  type.Optional("minDistanceWhenActive", &FakeStats::minDistanceWhenActive)
      .Shown("botName", &FakeStats::botName_)
      .Shown("isAdded", &FakeStats::isAdded);
}

// The label may be created after this component; its name is fixed by then.
const std::string& FakeStats::botName() {
  if (botName_.empty()) {
    if (const Ref<SetName> label = Get<SetName>()) botName_ = label->characterName;
  }
  return botName_;
}

void FakeStats::OnCreate() {
  botName();
  if (mapManager::Instance) player = mapManager::Instance->playerTransformPos;
}

void FakeStats::Add() {
  if (isAdded || !MultiplayerStats::Instance) return;
  isAdded = true;
  MultiplayerStats::Instance->AddBotToFakeStatsGenerator(botName());
}

void FakeStats::Remove() {
  if (!isAdded) return;
  isAdded = false;
  if (MultiplayerStats::Instance) MultiplayerStats::Instance->RemoveBotFromFakeStatsGenerator(botName());
}

void FakeStats::OnEnable() {
  Remove();
  Run(CheckDistance());
}

Sequence FakeStats::CheckDistance() {
  while (true) {
    co_await Seconds(kCheckPeriod);
    if (!player) continue;
    if (Distance(position(), player->position()) > minDistanceWhenActive) {
      Add();
    } else {
      Remove();
    }
  }
}

void FakeStats::OnDisable() {
  // Leaving the scene is no reason to count a player as distant.
  if (Scenes::destroyReason() == DestroyReason::kSceneUnload) return;
  Add();
}

void FakeStats::OnDestroy() {
  // In Deathmatch a fallen player goes on scoring from afar.
  if (mapManager::Instance && mapManager::Instance->isMultiplayerCoOp) Remove();
}

}  // namespace rb
