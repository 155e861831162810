/*
 * Runs the bake's steps in a fixed order and turns a standard exception into a message and exit
 * code 1.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "bake/steps.h"
#include "platform/data/assets.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 3) {
    fmt::print(stderr, "usage: rotborough-bake PROJECT BUILD_FOLDER\n");
    return 2;
  }
  try {
    const fs::path build = fs::absolute(argv[2]);
    const char* sharedCache = std::getenv("ROTBOROUGH_BAKE_CACHE");
    // Without the variable, the cache lies beside the build folder: `/p/build` gives
    // `/p/bake-cache`.
    rb::Bakery bakery(fs::absolute(argv[1]), build / "assets",
                      sharedCache ? sharedCache : build.parent_path() / "bake-cache");
    // Steps read through Assets, so its root comes first.
    rb::Assets::SetRoot(bakery.output());
    for (auto step : {rb::BakeFonts, rb::BakeSounds, rb::BakeCity, rb::BakeNavigation}) step(bakery);
    bakery.RemoveStale();
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 1;
  }
}
