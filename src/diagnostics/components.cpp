#include "diagnostics/components.h"

#include "diagnostics/gallery.h"
#include "diagnostics/test_ground/test_ground.h"
#include "platform/scene/registry.h"

namespace rb {

void RegisterDiagnostics(Registry& registry) {
  registry.Add<TestWalker>("TestWalker");
  registry.Add<TestCart>("TestCart");
  registry.Add<TestChaser>("TestChaser");
  registry.Add<TestPlate>("TestPlate");
  registry.Add<TestFollower>("TestFollower");

  // One line for each type.
  registry.Add<Gallery>("Gallery");
}

}  // namespace rb
