/*
 * Reads and writes the numbers and moments that the preferences hold. MirrorNumber narrows what
 * MirrorNumber64 parses from text, while AddToCount works on a key stored as an integer.
 * EncodeTime and DecodeTime undo each other to the tick, and the remaining functions build on that
 * pair. Text that does not parse ends in the fallback or an empty optional.
 */
#include "core/prefs/saved_values.h"

#include <algorithm>
#include <limits>

#include "platform/storage/prefs.h"
#include "platform/storage/text.h"

namespace rb {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// The days from the start of year 1 to the start of 1970.
constexpr Ticks kYearOneToEpoch = std::chrono::days(719'162);
constexpr uint64_t kLocalTimeBit = uint64_t{1} << 63;
// The low 62 bits; the two above them are flags, not part of the time.
constexpr uint64_t kTickBits = (uint64_t{1} << 62) - 1;

}  // namespace

int MirrorNumber(std::string_view key, int fallback) {
  // Cut to the low 32 bits, a price of three billion would become a gift of over a billion coins.
  return static_cast<int>(std::clamp<int64_t>(MirrorNumber64(key, fallback), std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

int64_t MirrorNumber64(std::string_view key, int64_t fallback) {
  return ParseInteger(Prefs::GetString(key)).value_or(fallback);
}

int AddToCount(std::string_view key, int amount) {
  // Added in 64 bits, so the sum cannot overflow before it is clamped: 2147483647 plus 1 stays
  // 2147483647.
  const int count = static_cast<int>(std::clamp<int64_t>(
      int64_t{Prefs::GetInt(key)} + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  Prefs::SetInt(key, count);
  return count;
}

std::string EncodeTime(WallClock::Moment moment) {
  const Ticks ticks = std::chrono::floor<Ticks>(moment.time_since_epoch()) + kYearOneToEpoch;
  // With the top bit set the signed number is negative: the start of 1970, 621355968000000000
  // ticks, is stored as -8602016068854775808.
  return std::to_string(static_cast<int64_t>(kLocalTimeBit | (ticks.count() & kTickBits)));
}

std::optional<WallClock::Moment> DecodeTime(std::string_view text) {
  const auto number = ParseInteger(text);
  if (!number) return std::nullopt;
  // The mask drops the flag bits, so text saved without the top bit gives the same moment.
  const Ticks sinceEpoch = Ticks(*number & kTickBits) - kYearOneToEpoch;
  // Half the clock's range, so that the span between two moments fits as well.
  constexpr Ticks kFarthest = std::chrono::floor<Ticks>(WallClock::Moment::duration::max() / 2);
  // Compared in ticks, before the conversion to the clock's own unit could overflow.
  if (std::chrono::abs(sinceEpoch) > kFarthest) return std::nullopt;
  return WallClock::Moment(sinceEpoch);
}

void SaveTime(std::string_view key, WallClock::Moment moment) { Prefs::SetString(key, EncodeTime(moment)); }

std::optional<WallClock::Moment> SavedTime(std::string_view key) { return DecodeTime(Prefs::GetString(key)); }

std::optional<double> SecondsSinceSavedTime(std::string_view key) {
  const auto saved = SavedTime(key);
  if (!saved) return std::nullopt;
  return std::chrono::duration<double>(WallClock::Now() - *saved).count();
}

}  // namespace rb
