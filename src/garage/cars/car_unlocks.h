#pragma once

#include <span>

namespace rb::cars {

inline constexpr int kSheriffCar = 2;  // its number

// Both take a car's number. The first car is always owned.
bool IsUnlocked(int number);
// A car with a gun comes with a full load.
void Unlock(int number);
// `prices` goes by car index.
void ApplyRemotePrices(std::span<int> prices);

}  // namespace rb::cars
