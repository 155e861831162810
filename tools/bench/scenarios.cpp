#include "bench/scenarios.h"

namespace rb {

std::span<const Scenario> Scenarios() {
  static const Scenario scenarios[] = {
      {"test_ground", "TestGround", "{}", {"run 1"}, {"key W down", "run 3", "key W up", "run 3"}},
  };
  return scenarios;
}

}  // namespace rb
