/*
 * Enters the diagnostic component types in the registry, each under a name spelled like its class.
 */
#include "diagnostics/components.h"

#include "diagnostics/fps_count.h"
#include "diagnostics/gallery.h"
#include "diagnostics/test_ground/test_ground.h"
#include "diagnostics/tools/exercises.h"
#include "diagnostics/tools/reports.h"
#include "diagnostics/tools/switches.h"
#include "platform/scene/registry.h"

namespace rb {

void RegisterDiagnostics(Registry& registry) {
  // The name is a separate string, so renaming a class does not change what it is registered as.
  // Anything that looks a component up by name depends on the string, its odd capitals included,
  // and a new type needs its own line here as well as its header above.
  registry.Add<TestWalker>("TestWalker");
  registry.Add<TestCart>("TestCart");
  registry.Add<TestChaser>("TestChaser");
  registry.Add<TestPlate>("TestPlate");
  registry.Add<TestFollower>("TestFollower");

  // One line for each type.
  registry.Add<Gallery>("Gallery");
  registry.Add<FPScount>("FPScount");
  registry.Add<CheckUnusedLayers>("CheckUnusedLayers");
  registry.Add<PlayingList>("PlayingList");
  registry.Add<testUpdate>("testUpdate");
  registry.Add<testmaterial>("testmaterial");
  registry.Add<test_distance_sqrmag>("test_distance_sqrmag");
  registry.Add<ScriptEnabler>("ScriptEnabler");
  registry.Add<ragdoll_test>("ragdoll_test");
  registry.Add<TestCompleteAchievement>("TestCompleteAchievement");
  registry.Add<TestDiscoverAchievement>("TestDiscoverAchievement");
  registry.Add<TestMovement>("TestMovement");
  registry.Add<test_scene>("test_scene");
}

}  // namespace rb
