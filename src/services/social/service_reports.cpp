/*
 * Turns saved statistics into the scores and achievements that the sign-in code reports. Two
 * constant tables tie each entry to the key of a statistic, to its identifiers and to its display
 * texts; the catalogue is built from the tables, while scores and earned marks are read from the
 * saved values. The killer achievements rest on status keys that UpdateKillerStatus writes, so it
 * has to run before anyone asks what is earned.
 */
#include "services/social/service_reports.h"

#include "platform/math/math.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"

namespace rb {
namespace {

// Shared by the tables and the functions below, which find their special cases by comparing keys;
// a table entry spelled differently would lose that handling.
constexpr std::string_view kKills = "COUNT_DEATHS_ALL";
constexpr std::string_view kBestDemolition = "bestDestroyedCars";
constexpr std::string_view kMapScore = "MapScore";
constexpr int kMapPieces = 20;

// The order matters: GameCenter::OnStart picks the boards by index, 0 to 3, and expects Demolition
// at 1.
constexpr ServiceReport kLeaderboards[] = {
    {"lb_killed_zombies", "leaderboards.zombiesKilled", kKills, "Zombies killed", "In the city, all told", "gps_fixed"},
    {"lb_demo_smashed", "leaderboards.demolitionScore", kBestDemolition, "Demolition", "Most smashed in one run",
     "directions_car"},
    {"lb_multiplayer_kills", "leaderboards.matchKills", "COUNT_BOT_DEATHS_ALL", "Deathmatch", "Rivals beaten",
     "sports_mma"},
    {"lb_coop_bestwave", "leaderboards.coopWave", "COOP_MAX_WAVE", "Co-op", "Best wave reached", "groups"},
};

// "ac_tnt" and "ac_flame" really are registered the wrong way round.
constexpr ServiceReport kAchievements[] = {
    {"ac_maps", "achievements.mapPieces", kMapScore, "Mapmaker", "Find all 20 map pieces", "map"},
    {"ac_madscientist", "achievements.madScientist", "Scientist_Killed", "Peer Review", "Stop the mad scientist",
     "science"},
    {"ac_uzi", "achievements.submachineGun", "Weapon_2_Unlocked", "Rattle", "Own the submachine gun", "bolt"},
    {"ac_revolver", "achievements.revolver", "Weapon_3_Unlocked", "Six Chances", "Own the revolver", "adjust"},
    {"ac_shotgun", "achievements.shotgun", "Weapon_4_Unlocked", "Close Enough", "Own the shotgun", "grain"},
    {"ac_assault", "achievements.assaultRifle", "Weapon_5_Unlocked", "Standard Issue", "Own the assault rifle",
     "gps_fixed"},
    {"ac_bazooka", "achievements.rocketLauncher", "Weapon_6_Unlocked", "Air Mail", "Own the rocket launcher", "send"},
    {"ac_minigun", "achievements.minigun", "Weapon_7_Unlocked", "Spin Cycle", "Own the minigun", "autorenew"},
    {"ac_tnt", "achievements.flamethrower", "Weapon_8_Unlocked", "Well Done", "Own the flamethrower", "whatshot"},
    {"ac_flame", "achievements.grenade", "Weapon_9_Unlocked", "Catch!", "Own the grenades", "flare"},
    {"ac_acid", "achievements.acidGun", "AcidGun", "Acid Test", "Find the acid gun", "opacity"},
    {"ac_lawbringer", "achievements.lawbringer", "Lawbringer_Status", "Lawbringer", "Kill 100 zombies", "gavel"},
    {"ac_butcher", "achievements.butcher", "Butcher_Status", "Butcher", "Kill over 500 zombies", "restaurant"},
    {"ac_devil", "achievements.devil", "Devil_Status", "Devil", "Kill over 1000 zombies", "local_fire_department"},
};

std::vector<GameServices::Entry> EntriesOf(std::span<const ServiceReport> reports, Addressing addressing) {
  std::vector<GameServices::Entry> entries;
  for (const ServiceReport& report : reports)
    entries.push_back({IdOf(report, addressing), report.title, report.hint, report.icon});
  return entries;
}

}  // namespace

// Both spans view constant tables that last for the whole run, so callbacks may keep references to
// their entries.
std::span<const ServiceReport> Leaderboards() { return kLeaderboards; }
std::span<const ServiceReport> ServiceAchievements() { return kAchievements; }

std::string IdOf(const ServiceReport& report, Addressing addressing) {
  // By id, "leaderboards.coopWave" is looked up in the settings as
  // "gameServices.leaderboards.coopWave".
  return addressing == Addressing::kByName ? report.name
                                           : Settings::Text(std::string("gameServices.") + report.setting);
}

// Pass the same addressing here as for the later reports, or their ids will not match the
// catalogue.
GameServices::Catalogue MakeCatalogue(Addressing addressing) {
  return {EntriesOf(kLeaderboards, addressing), EntriesOf(kAchievements, addressing)};
}

int64_t ScoreOf(const ServiceReport& leaderboard) {
  // This best is saved as a float, the other scores as integers. The fraction is cut off, so 149.8
  // is reported as 149.
  if (leaderboard.key == kBestDemolition) return FloorToInt(std::trunc(Prefs::GetFloat(kBestDemolition)));
  return Prefs::GetInt(leaderboard.key);
}

bool IsEarned(const ServiceReport& achievement) {
  // The map achievement needs a count of exactly 20. The others are earned by their key being
  // present, whatever its value, so such a key must not be saved early.
  return achievement.key == kMapScore ? Prefs::GetInt(kMapScore) == kMapPieces : Prefs::Has(achievement.key);
}

// Only the status the count lies in now: one passed over between two visits stays unearned, as it always has.
void UpdateKillerStatus() {
  const int kills = Prefs::GetInt(kKills);
  // Tested from the highest down, so a call saves one status at most: 1001 kills save Devil, 1000
  // Butcher, 500 Lawbringer and 99 nothing. Statuses saved earlier are kept.
  if (kills > 1000) {
    Prefs::SetString("Devil_Status", "devst");
  } else if (kills > 500) {
    Prefs::SetString("Butcher_Status", "butst");
  } else if (kills >= 100) {
    Prefs::SetString("Lawbringer_Status", "lawst");
  }
}

}  // namespace rb
