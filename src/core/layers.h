#pragma once

#include <string_view>

// The layers that code names, as in `LayerMask::Of({layers::kPlayer, layers::kBot})`. assets/config/layers.json numbers
// them.
namespace rb::layers {

inline constexpr std::string_view kDefault = "Default";
inline constexpr std::string_view kTransparentFx = "TransparentFX";  // effects and triggers that no shot meets
inline constexpr std::string_view kUi = "UI";

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kDead = "Dead";  // the player, while he is
inline constexpr std::string_view kPlayerCar = "PlayerCar";
inline constexpr std::string_view kBot = "Bot";

inline constexpr std::string_view kShootable = "Shootable";  // zombies on foot, and the desert's traffic
inline constexpr std::string_view kZombieVehicle = "ZombieVehicle";
inline constexpr std::string_view kShootableBuilding = "ShootableBuilding";
inline constexpr std::string_view kPlayerShootable = "PlayerShootable";  // thrown grenades

inline constexpr std::string_view kCivilians = "Civilians";

inline constexpr std::string_view kHideInMap = "HideInMap";  // corpses
inline constexpr std::string_view kPickup = "Pickup";
inline constexpr std::string_view kSubwayBumperCam = "SubwayBumperCam";
inline constexpr std::string_view kRay = "Ray";

}  // namespace rb::layers
