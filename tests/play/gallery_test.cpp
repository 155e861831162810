#include <gmock/gmock.h>

#include <set>

#include "platform/data/assets.h"
#include "support/game_test.h"

namespace rb {
namespace {

using Gallery = GameTest;

// A clip that no figure plays is one nobody has looked at.
TEST_F(Gallery, PlaysEveryClip) {
  Start("Gallery");
  std::set<std::string> played;
  const Json found = Do("find type:Animator");
  for (const Json& object : found["objects"].items()) {
    const Json& animator = object["components"]["Animator"];
    if (animator["clip"].isString()) played.insert(animator["clip"].AsString());
    if (!animator["machine"].isObject()) continue;
    for (const auto& [state, clip] : animator["machine"]["states"].members()) {
      if (clip.isString()) played.insert(clip.AsString());
    }
  }
  for (const char* file : {"people", "arms", "zombie", "pets"}) {
    const Json clips = Assets::ReadRaw(fmt::format("animations/{}", file));
    for (const auto& [name, clip] : clips.members()) {
      // Names that start so are pieces that other clips are made of.
      if (!name.starts_with('_')) {
        EXPECT_THAT(played, testing::Contains(fmt::format("{}/{}", file, name)));
      }
    }
  }
}

}  // namespace
}  // namespace rb
