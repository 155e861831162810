#pragma once

namespace rb::cars {

// Both take a car's number. The first car is always owned.
bool IsUnlocked(int number);
// A car with a gun comes with a full load.
void Unlock(int number);

}  // namespace rb::cars
