/*
 * Checks the sound baker from recipe text to finished samples, and the arranger that turns a
 * written tune into band notes. Make runs a single recipe through reading, synthesis and
 * mastering, so the loop, loudness and refusal tests judge the mastered result. The fingerprint
 * test stops after reading, and the band test calls Arrange directly.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "bake/sound/master.h"
#include "bake/sound/recipe_book.h"
#include "bake/sound/synth.h"
#include "platform/base/error.h"

namespace rb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Wraps the given objects in a one-file book called "test", so a sound named "a" is referred to as
// "test/a".
std::vector<SoundRecipe> Recipes(const std::string& sounds) {
  return ReadRecipes({{"test", Json::Parse(R"({"category": "effect", "sounds": [)" + sounds + "]}")}});
}

// Takes the recipe's fields without braces, since the name "a" is put before them. Master changes
// the channels in place.
std::vector<Signal> Make(const std::string& fields) {
  const SoundRecipe recipe = Recipes(R"({"name": "a", )" + fields + "}").at(0);
  std::vector<Signal> channels{Synthesize(recipe)};
  Master(channels, recipe.category, recipe.level, recipe.sound.loop > 0);
  return channels;
}

TEST(SoundBake, LoopsHaveNoSeam) {
  // None of these fits its loop as written.
  for (const std::string layer : {R"("sine": 101.3, "vibrato": [2.7, 0.1], "tremolo": [3.4, 0.8])",
                                  R"("engine": 31.7, "cylinders": 5, "rough": 0.5)", R"("noise": "brown")",
                                  R"("layers": [{"sine": 210.4, "at": 0.4, "len": 0.3}], "reverb": [1, 0.5])"}) {
    const Signal loop = Make(R"("loop": 0.5, "low": 300, )" + layer)[0];
    ASSERT_EQ(loop.size(), SampleCount(0.5)) << layer;
    // Measures how sharply the wave turns at a sample, with the neighbours taken around the loop:
    // 0, 1, 2 gives 0, while 0, 1, 0 gives 2. Adding the size before subtracting 1 keeps the index
    // from going below zero at the first sample.
    const auto bendAt = [&](size_t i) {
      return std::abs(loop[(i + 1) % loop.size()] - 2 * loop[i] + loop[(i + loop.size() - 1) % loop.size()]);
    };
    float sharpestInside = 0;
    // Leaves out 20 samples at either end, so that a bad seam cannot raise the limit it is held
    // to.
    for (size_t i = 20; i + 20 < loop.size(); ++i) sharpestInside = std::max(sharpestInside, bendAt(i));
    EXPECT_LE(std::max(bendAt(0), bendAt(loop.size() - 1)), sharpestInside * 1.5f) << layer;
  }
}

TEST(SoundBake, SoundsOfACategoryAreEquallyLoud) {
  // The tiny gain should not matter, because mastering sets the loudness; a level of -6 should
  // lower it by 6.
  const float tone = Loudness(Make(R"("sine": 440, "len": 1, "gain": 0.01)"));
  EXPECT_NEAR(Loudness(Make(R"("noise": "pink", "decay": 1)")), tone, 1);
  EXPECT_NEAR(Loudness(Make(R"("sine": 440, "len": 1, "level": -6)")), tone - 6, 0.1);
}

// Each message must name the cause. The book holds just "a", so "test/a" refers to itself and
// "test/b" to nothing.
TEST(SoundBake, FaultyRecipesAreRefused) {
  const std::pair<const char*, const char*> cases[] = {{R"("sine": 440, "len": 1, "gain": 0)", "silent"},
                                                       {R"("sine": 440, "len": 1, "level": 20)", "clips"},
                                                       {R"("sine": 440, "len": 1, "lowpass": 3)", "lowpass"},
                                                       {R"("sine": 440)", "\"len\""},
                                                       {R"("use": "test/a")", "uses itself"},
                                                       {R"("use": "test/b")", "test/b"}};
  for (const auto& fault : cases)
    EXPECT_THAT([&] { Make(fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
}

// "b" has no tone of its own but uses "a", so its fingerprint must change along with it, while "c"
// must keep its own.
TEST(SoundBake, AChangeTouchesOnlyTheSoundsThatUseIt) {
  const auto book = [](const char* hz) {
    return Recipes(fmt::format(R"({{"name": "a", "sine": {}, "len": 1}}, {{"name": "b", "use": "test/a"}},
                                  {{"name": "c", "saw": 100, "len": 1}})",
                               hz));
  };
  const std::vector<SoundRecipe> before = book("440"), after = book("441");
  EXPECT_NE(before[0].fingerprint, after[0].fingerprint);
  EXPECT_NE(before[1].fingerprint, after[1].fingerprint);
  EXPECT_EQ(before[2].fingerprint, after[2].fingerprint);
}

// At 10 quarter notes a minute each lasts 6 seconds, so the one bar of part A takes 24 and "AA"
// takes 48.
TEST(SoundBake, TheBandFollowsTheChordsAndShortPiecesAreRefused) {
  BandPlayer bass;
  bass.from = 36;
  bass.play = "3-";
  const auto arrange = [&](const std::string& form) {
    return Arrange("M:4/4\nQ:1/4=10\nP:" + form + "\nK:C\nP:A\n%%band duo\n\"Am\"A4 \"Eb\"G4 |\n", {{"duo", {bass}}});
  };
  const Arrangement piece = arrange("AA");
  EXPECT_NEAR(piece.seconds, 48, 1e-6);
  // 0x92 is a MIDI note-on for the third channel. Counting up from 36, A is 45 and its minor third
  // 48, or 0x30; E flat is 39 and its major third 43, or 0x2B.
  EXPECT_THAT(piece.bandTrack, HasSubstr("\x92\x30"));  // C, the third of A minor
  EXPECT_THAT(piece.bandTrack, HasSubstr("\x92\x2B"));  // G, the third of E flat
  EXPECT_THAT([&] { arrange("A"); }, ThrowsMessage<Error>(HasSubstr("24 s")));
}

}  // namespace
}  // namespace rb
