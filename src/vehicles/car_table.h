#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The fourteen cars. The key "selectedCar" holds a car's index; unlock keys, showrooms and fuel count by its number,
// which is one more.
namespace rb::cars {

inline constexpr int kCount = 14;
inline constexpr int kOnFoot = 14;  // "selectedCar" while the player walks
// Nothing hurts the car of this name.
inline constexpr std::string_view kTankName = "TANK";

// The only one with a police horn.
inline constexpr std::string_view kSheriffName = "SHERIFF_CAR";

enum class Gun { kNone, kCannon, kRifle1, kRifle2, kRifle3 };

struct Spec {
  int number;
  std::string_view name;       // of its object in the city
  std::string_view unlockKey;  // empty for the car that everyone owns
  Gun gun = Gun::kNone;
  bool hasSiren = false;
  bool hasNitro = true;

  constexpr int index() const { return number - 1; }
  constexpr bool armed() const { return gun != Gun::kNone; }
};

// By index.
inline constexpr std::array<Spec, kCount> kAll{{
    {.number = 1, .name = "DUNE_BUGGY", .unlockKey = ""},
    {.number = 2, .name = kSheriffName, .unlockKey = "Car2_Unlocked", .hasSiren = true},
    {.number = 3, .name = "MUSCLE_CAR", .unlockKey = "Car3_Unlocked"},
    {.number = 4, .name = "SCHOOL_BUS", .unlockKey = "Car4_Unlocked"},
    {.number = 5, .name = "HOTROD", .unlockKey = "Car5_Unlocked"},
    {.number = 6, .name = "FIRETRUCK", .unlockKey = "Car6_Unlocked", .hasSiren = true},
    {.number = 7, .name = kTankName, .unlockKey = "Car7_Unlocked", .gun = Gun::kCannon, .hasNitro = false},
    {.number = 8, .name = "MONSTER", .unlockKey = "Car8_Unlocked"},
    {.number = 9, .name = "AMBULANCE", .unlockKey = "Car9_Unlocked", .hasSiren = true},
    {.number = 10, .name = "BIG_MONSTER", .unlockKey = "Car10_Unlocked"},
    {.number = 11, .name = "TROOPCAR", .unlockKey = "Car11_Unlocked", .gun = Gun::kRifle1, .hasNitro = false},
    {.number = 12, .name = "WAR_TRUCK", .unlockKey = "Car12_Unlocked", .gun = Gun::kRifle2},
    {.number = 13, .name = "ARMY_TRUCK", .unlockKey = "Car13_Unlocked", .gun = Gun::kRifle3, .hasNitro = false},
    {.number = 14, .name = "BUGGY_A", .unlockKey = "Car14_Unlocked"},
}};

// Each of these is null when there is no such car, as on foot.
constexpr const Spec* ByIndex(int index) { return index >= 0 && index < kCount ? &kAll[index] : nullptr; }
constexpr const Spec* ByNumber(int number) { return number > 0 ? ByIndex(number - 1) : nullptr; }
constexpr const Spec* ByName(std::string_view name) {
  const auto found = std::ranges::find(kAll, name, &Spec::name);
  return found == kAll.end() ? nullptr : &*found;
}

}  // namespace rb::cars
