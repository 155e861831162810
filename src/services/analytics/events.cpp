/*
 * Forwards events to the analytics service once the start flag is up; earlier ones are dropped,
 * not queued. It also turns raw kill and wave counts into range labels, both through one helper
 * with different limits.
 */
#include "services/analytics/events.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/services/analytics.h"
#include "services/config/firebase_init_hdz.h"

namespace rb {
namespace {

bool IsStarted() { return firebase_init_hdz::isFirebaseInit.load(std::memory_order_acquire); }

// Pairs below ten, then fives, then tens, and one open range from `top` on.
std::string Bucket(int count, int tensFrom, int top) {
  if (count >= top) return fmt::format("{}_inf", top);
  // For 37 kills the width is 10 and the label 30_39; wave 37 is still below its limit of 60, so
  // it gets width 5 and 35_39.
  const int width = count < 10 ? 2 : count < tensFrom ? 5 : 10;
  // Integer division rounds down to a multiple of the width. A negative count is taken as 0 and
  // gives 0_1.
  const int low = std::max(count, 0) / width * width;
  return fmt::format("{}_{}", low, low + width - 1);
}

}  // namespace

void LogEvent(std::string_view name) {
  if (IsStarted()) Analytics::Send(name);
}

void LogEvent(std::string_view name, int score) {
  if (IsStarted()) Analytics::Send(name, {{Analytics::kScore, score}});
}

std::string KillBucket(int kills) { return Bucket(kills, 20, 100); }
std::string WaveBucket(int wave) { return Bucket(wave, 60, 90); }

}  // namespace rb
