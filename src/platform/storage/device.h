#pragma once

#include <string>

namespace rb {

// What the machine says of itself. The settings under "device" stand in for either answer.
class Device {
 public:
  static int memoryMegabytes();
  static std::string operatingSystem();
};

}  // namespace rb
