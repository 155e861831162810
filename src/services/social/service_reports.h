#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/services/game_services.h"

namespace rb {

// One leaderboard or achievement. Nothing is reported during play: each is worked out from the saved statistics.
struct ServiceReport {
  const char* name;      // on a platform that goes by names
  const char* setting;   // holds the id on one that goes by ids
  std::string_view key;  // the saved statistic
  const char* title;
  const char* hint;
  const char* icon;
};

enum class Addressing { kById, kByName };

std::span<const ServiceReport> Leaderboards();
std::span<const ServiceReport> ServiceAchievements();
std::string IdOf(const ServiceReport& report, Addressing addressing);
GameServices::Catalogue MakeCatalogue(Addressing addressing);

int64_t ScoreOf(const ServiceReport& leaderboard);
bool IsEarned(const ServiceReport& achievement);
// Saves the status that the present kill count earns. One that was passed between two calls is never given.
void UpdateKillerStatus();

}  // namespace rb
