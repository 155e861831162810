#pragma once

#include <string>

#include "app/game_registry.h"
#include "platform/scene/runtime.h"

namespace CLI {
class App;
}

namespace rb {

// What the command line says of a run.
struct LaunchOptions {
  RunOptions run;
  std::string scene = kFirstScene;
};

// --data-dir, --size and --scene, which the game and its tools share.
void AddLaunchOptions(CLI::App& parser, LaunchOptions& options);

}  // namespace rb
