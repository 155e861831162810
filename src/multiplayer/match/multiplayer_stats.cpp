#include "multiplayer/match/multiplayer_stats.h"

#include "platform/scene/schema.h"

namespace rb {

void MultiplayerStats::Describe(Schema<MultiplayerStats>&) {}

void MultiplayerStats::OnCreate() { Instance = this; }

void MultiplayerStats::AddKillScoreForAttacker(Ref<Object>) {}      // TODO(#11)
int MultiplayerStats::GetCurrentPlayerKills() const { return {}; }  // TODO(#11)
void MultiplayerStats::SetAsDead(const std::string&) {}             // TODO(#11)
void MultiplayerStats::IncrementKilledBotsSum() {}                  // TODO(#11)
void MultiplayerStats::SaveStats(int, int, int, bool) {}            // TODO(#11)

}  // namespace rb
