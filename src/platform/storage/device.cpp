/*
 * Answers from the settings where they state a value, and otherwise asks the operating system.
 */
#include "platform/storage/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/storage/settings.h"

namespace rb {

int Device::memoryMegabytes() {
  if (const int stated = Settings::Integer("device.memoryMegabytes"); stated > 0) return stated;
  // The product is 64 bits wide and then shifted down to megabytes: 4194304 pages of 4096 bytes
  // give 16384.
  return static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
}

std::string Device::operatingSystem() {
  if (std::string stated = Settings::Text("device.operatingSystem"); !stated.empty()) return stated;
  utsname system{};
  uname(&system);
  return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

}  // namespace rb
