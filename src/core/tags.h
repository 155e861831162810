#pragma once

#include <string_view>

// The object tags that code tests or sets. assets/config/tags.json lists them for the loader.
namespace rb::tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kCar = "bike";  // any of the player's cars, parked or driven
inline constexpr std::string_view kMetro = "wagon";
inline constexpr std::string_view kCarGun = "CarGun";
inline constexpr std::string_view kDog = "Dog";
inline constexpr std::string_view kC4 = "C4";
inline constexpr std::string_view kGrenade = "Dynamite";

inline constexpr std::string_view kZombie = "ZombieTag";
inline constexpr std::string_view kBoss = "Boss";
inline constexpr std::string_view kKamikaze = "Kamikaze";
inline constexpr std::string_view kGrenadeZombie = "GrenadeZombie";
inline constexpr std::string_view kZombieGroup = "ZombieGroup";
inline constexpr std::string_view kZombieVehicle = "ZombieVehicle";

inline constexpr std::string_view kBuilding = "BuildingDestroy";
inline constexpr std::string_view kHospitalGlass = "HospitalGlass";
inline constexpr std::string_view kTeleportEnter = "Teleport_Enter";
inline constexpr std::string_view kTeleportExit = "Teleport_Exit";

inline constexpr std::string_view kDestroyedZombie = "destroyed_zombie";  // dead bots too
inline constexpr std::string_view kDestroyedCar = "destroyed_car";
inline constexpr std::string_view kDestroyedBuilding = "destroyed_build";

// Floors.
inline constexpr std::string_view kStreet = "Street";
inline constexpr std::string_view kGrass = "Grass";
inline constexpr std::string_view kMetal = "MetalFoot";
inline constexpr std::string_view kWater = "WaterFoot";
inline constexpr std::string_view kSand = "SandFoot";
inline constexpr std::string_view kWood = "WoodFoot";

// Along the roads.
inline constexpr std::string_view kLeftBarrier = "barieraLewa";
inline constexpr std::string_view kRightBarrier = "barieraPrawa";
inline constexpr std::string_view kRoadsideBuilding = "Building_Demolition";
inline constexpr std::string_view kBridge = "bridge";
inline constexpr std::string_view kTram = "tram";
inline constexpr std::string_view kPolice = "police";
inline constexpr std::string_view kTrainTrailer = "train_trailer";

// A living zombie of any kind.
constexpr bool IsZombie(std::string_view tag) {
  return tag == kZombie || tag == kBoss || tag == kKamikaze || tag == kGrenadeZombie;
}
// Each type of bot has a tag of its own, and all of them begin alike.
constexpr bool IsBot(std::string_view tag) { return tag.starts_with("Bot"); }
// The player, however he travels.
constexpr bool CarriesPlayer(std::string_view tag) { return tag == kPlayer || tag == kCar || tag == kMetro; }

}  // namespace rb::tags
