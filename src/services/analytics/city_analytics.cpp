/*
 * Builds the city's event names that depend on a number, a tag or the mode of play. Numbered
 * weapons and cars are looked up in tables ordered by catalogue number, which starts at 1, so a
 * new entry belongs at the end. Names that differ in a match pass through LogEither, which needs a
 * live mapManager.
 */
#include "services/analytics/city_analytics.h"

#include <algorithm>
#include <array>

#include "core/hub/map_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"

namespace rb {
namespace {

constexpr size_t kLongestName = 40;
constexpr int kMapPieces = 20;

constexpr std::array kWeaponNames = {"pipe",    "TMPSMG",  "revolver",     "shotgun", "assaultrifle",
                                     "bazooka", "minigun", "flamethrower", "tnt",     "acid"};
constexpr std::array kCarNames = {"dune_buggy", "sheriff",  "muscle",    "schoolbus", "hotrod",
                                  "firetruck",  "tank",     "monster",   "ambulance", "bigmonster",
                                  "troopcar",   "wartruck", "armytruck", "buggya"};
constexpr std::array<std::string_view, 5> kPlayerSideKillers = {"Player", "Dog", "wagon", "bike", "CarGun"};

// Weapon 3 with "selected" gives weapon_3_revolver_selected. A number outside 1..10 makes at()
// throw, 0 included, as the index wraps round to a huge value.
std::string WeaponEvent(int weapon, std::string_view what) {
  return fmt::format("weapon_{}_{}_{}", weapon, kWeaponNames.at(weapon - 1), what);
}

// Returns a view of the tag or of a literal, so the result must not outlive the tag's own text.
std::string_view NameInKill(std::string_view tag) {
  return tag == "ZombieTag" ? "Zombie" : tag == "bike" ? "PlayerCar" : tag;
}

}  // namespace

// Only the events that no code sends are offered to data.
void CityAnalytics::Describe(Schema<CityAnalytics>& type) {
  type.Base<HubAnalytics>()
      .Operation("_Firebase_Multiplayer_Weapon_Panel", &CityAnalytics::_Firebase_Multiplayer_Weapon_Panel)
      .Operation("_Firebase_Multiplayer_CoOp_Weapon_Panel", &CityAnalytics::_Firebase_Multiplayer_CoOp_Weapon_Panel)
      .Operation("_Firebase_Food_Panel_Button", &CityAnalytics::_Firebase_Food_Panel_Button);
}

// Gives the city's code its way to this object, through mapManager's analytics pointer.
void CityAnalytics::OnCreate() { Get<mapManager>()->analytics = this; }

void CityAnalytics::Firebase_Kill(std::string_view killer, std::string_view killed) {
  // Any listed killer is enough, but a victim counts only when it is Player or bike. So bike
  // against ZombieTag sends PlayerCar_killed_Zombie, ZombieTag against Player sends
  // Zombie_killed_Player, and ZombieTag against Dog sends nothing.
  if (std::ranges::count(kPlayerSideKillers, killer) == 0 && killed != "Player" && killed != "bike") return;
  LogEvent(fmt::format("{}_killed_{}", killer == "wagon" ? "Metro" : NameInKill(killer), NameInKill(killed)));
}

void CityAnalytics::Firebase_Pet_unlocked(int pet) { LogEvent(fmt::format("pet{}_unlocked", pet)); }
void CityAnalytics::Firebase_Pet_Activated(int pet) { LogEvent(fmt::format("pet{}_active", pet)); }

void CityAnalytics::_Firebase_Weapon_Unlocked(int weapon) {
  // The submachine gun and the acid gun are never bought in a match.
  const bool hasMatchName = weapon != 2 && weapon != 10;
  // An empty suffix makes both names equal, so these two weapons report the same in either mode.
  LogByMode(WeaponEvent(weapon, "unlocked"), hasMatchName ? kShortSuffix : "");
}

void CityAnalytics::_Firebase_Weapon_Ammo(int weapon) { LogByMode(WeaponEvent(weapon, "ammobought"), kShortSuffix); }

void CityAnalytics::_Firebase_Weapon_AmmoLackCoins(int weapon) {
  // For weapon 5 the name has 35 characters and the suffix 6, one too many. Cut to 34, it comes to
  // exactly 40; shorter names pass through substr whole.
  const std::string name = WeaponEvent(weapon, "ammoLackCoins");
  // The two longest lose their "s" in a match, to fit.
  LogEither(name, name.substr(0, kLongestName - kShortSuffix.size()).append(kShortSuffix));
}

void CityAnalytics::_Firebase_Weapon_Selected(int weapon) { LogEvent(WeaponEvent(weapon, "selected")); }
void CityAnalytics::_Firebase_Weapon_ammo_found(int weapon) { LogEvent(WeaponEvent(weapon, "ammoFound")); }

// Car 2 gives car_enter_sheriff. The other two car events use the bare number and have no table to
// stop a wrong one.
void CityAnalytics::_Firebase_Car(int car) { LogByMode(fmt::format("car_enter_{}", kCarNames.at(car - 1))); }
void CityAnalytics::_Firebase_Car_Unlocked(int car) { LogEvent(fmt::format("car_{}_unlocked", car)); }
void CityAnalytics::_Firebase_Car_LackCoins(int car) { LogEvent(fmt::format("car_{}_LackCoins", car)); }

void CityAnalytics::_Firebase_waypoint_reached(std::string_view waypointId) {
  LogEvent(fmt::format("waypoint_{}_reached", waypointId));
}

void CityAnalytics::_Firebase_FastTravel_select(std::string_view destination, bool isRecomendation) {
  LogEvent(fmt::format("fast_travel_select_{}{}", isRecomendation ? "r_" : "", destination));
}

void CityAnalytics::_Firebase_FastTravel_go_m(std::string_view destination, bool isRecomendation) {
  // The mark stands before the "m_", so a recommended trip reads fast_travel_go_r_m_ and then the
  // destination.
  LogEvent(fmt::format("fast_travel_go_{}m_{}", isRecomendation ? "r_" : "", destination));
}

// Sends the saved total as a value under one name, while the overload below puts the number into
// the name.
void CityAnalytics::_Firebase_map_count() { LogEvent("map_score", Prefs::GetInt("COUNT_MAP")); }

void CityAnalytics::_Firebase_map_count(int found) {
  if (found >= 1 && found <= kMapPieces) LogEvent(fmt::format("map_score_{}", found));
}

void CityAnalytics::_Firebase_map_location(int piece) { LogEvent(fmt::format("map_location_{}", piece)); }

void CityAnalytics::_Firebase_RandomOffer_Got(std::string_view offerName) {
  LogEvent(fmt::format("random_offer_got_{}", offerName));
}

void CityAnalytics::LogByMode(std::string_view name, std::string_view matchSuffix) {
  LogEither(name, fmt::format("{}{}", name, matchSuffix));
}

void CityAnalytics::LogEither(std::string_view name, std::string_view matchName) {
  // Reads the mode at the moment of the call, so an event sent after the match flag changes gets
  // the other name.
  LogEvent(mapManager::Instance->isMultiplayerGamplay ? matchName : name);
}

void CityAnalytics::LogQuest(std::string_view prefix, std::string_view name) {
  // Spaces are replaced and the prefix added before the cut, so the limit covers the whole name.
  LogEvent(FirstTextUnits(fmt::format("{}{}", prefix, SpacesToUnderscores(name)), kLongestName));
}

}  // namespace rb
