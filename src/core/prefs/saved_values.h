#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/clock.h"

namespace rb {

// The number in a remote value's mirror key, such as "RCONF_REPAIR_COST". A missing key, or text that is no number,
// gives `fallback`. Mirrors hold 64 bits; a value beyond an int's range gives the nearest end of it.
int MirrorNumber(std::string_view key, int fallback);
// The same, with all 64 bits.
int64_t MirrorNumber64(std::string_view key, int64_t fallback);

// Adds to the count that the key holds and stores it. The count stops at the most an int holds rather than wrap
// round, as it would from a damaged save. Gives the new count.
int AddToCount(std::string_view key, int amount = 1);

// A point in time as saves hold it: the decimal text of 100-nanosecond ticks since the year 1, with the top bit set.
std::string EncodeTime(WallClock::Moment moment);
// Empty for text that is no number, or for a date that the clock cannot hold.
std::optional<WallClock::Moment> DecodeTime(std::string_view text);

void SaveTime(std::string_view key, WallClock::Moment moment = WallClock::Now());
std::optional<WallClock::Moment> SavedTime(std::string_view key);
// Negative when the clock has been set back.
std::optional<double> SecondsSinceSavedTime(std::string_view key);

}  // namespace rb
