#pragma once

#include <string>
#include <string_view>

namespace rb {

// Sends an analytics event, or drops it while the service has not started yet.
void LogEvent(std::string_view name);
void LogEvent(std::string_view name, int score);

// The range that a count is reported under, such as "10_14" or "100_inf".
std::string KillBucket(int kills);
std::string WaveBucket(int wave);

}  // namespace rb
