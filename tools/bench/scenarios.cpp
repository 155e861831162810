#include "bench/scenarios.h"

namespace rb {

std::span<const Scenario> Scenarios() {
  static const Scenario scenarios[] = {
      {"test_ground", "TestGround", "{}", {"run 1"}, {"key W down", "run 3", "key W up", "run 3"}},
      // The same view without and with a clip being recorded and saved.
      {"clip_off", "Diagnostics", "{}", {"run 1"}, {"run 5"}},
      {"clip_on", "Diagnostics", "{}", {"run 1"}, {"tap name:BtnRec", "run 3.5", "tap name:BtnSave", "run 1"}},
  };
  return scenarios;
}

}  // namespace rb
