#include "platform/scene/clock.h"

#include <optional>

namespace rb {
namespace {

// The moment at which the unscaled time read 0, when the clock has been set.
std::optional<WallClock::Moment> origin;

WallClock::Moment::duration Span(double seconds) {
  return std::chrono::round<WallClock::Moment::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

Time::State Time::state_;

WallClock::Moment WallClock::Now() {
  return origin ? *origin + Span(Time::unscaledNow()) : std::chrono::system_clock::now();
}
void WallClock::Set(Moment moment) { origin = moment - Span(Time::unscaledNow()); }
void WallClock::Advance(double seconds) { Set(Now() + Span(seconds)); }
void WallClock::UseSystemClock() { origin.reset(); }

}  // namespace rb
