/*
 * Turns the project's music and sound recipes into clip files. Both kinds become jobs in one list,
 * each with a digest of what shapes its clip, and go to the bakery together. A job makes its
 * channels, masters them and saves them.
 */
#include "bake/sound/master.h"
#include "bake/sound/recipe_book.h"
#include "bake/sound/synth.h"
#include "bake/steps.h"
#include "platform/audio/sound_file.h"
#include "platform/base/error.h"
#include "platform/data/assets.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

void Save(const fs::path& folder, const std::string& clip, const std::vector<Signal>& channels) {
  const fs::path file = folder / BakedSoundFile(clip);
  fs::create_directories(file.parent_path());
  WriteSound(file, channels, IsMusic(clip));
}

void AddMusic(const Digest& code, std::vector<Bakery::Job>& jobs) {
  const Bands bands = ReadBands(Assets::ReadData("music/bands"));
  for (const std::string& name : Assets::List("music", ".abc")) {
    const Arrangement piece = InContext(name, [&] { return Arrange(Assets::ReadBytes(name + ".abc"), bands); });
    // The job holds its own copies of the name and the piece, because it runs after this loop has
    // ended.
    jobs.push_back({name, Digest(code).Add(piece.abc).Add(piece.bandTrack), [name, piece](const fs::path& folder) {
                      std::vector<Signal> channels = Perform(piece);
                      Master(channels, "music", 0, piece.loops);
                      Save(folder, name, channels);
                    }});
  }
}

void AddEffects(const Digest& code, std::vector<Bakery::Job>& jobs) {
  std::map<std::string, Json> files;
  // The key drops all up to the first slash, so `sounds/weapons` becomes `weapons`, the first half
  // of its recipes' names.
  for (const std::string& file : Assets::List("sounds"))
    files[file.substr(file.find('/') + 1)] = Assets::ReadData(file);
  for (const SoundRecipe& recipe : ReadRecipes(files)) {
    jobs.push_back({"sounds/" + recipe.name, Digest(code).Add(recipe.fingerprint), [recipe](const fs::path& folder) {
                      std::vector<Signal> channels{Synthesize(recipe)};
                      // A loop keeps its full length in the master; other clips are cut where they
                      // are no longer audible.
                      Master(channels, recipe.category, recipe.level, recipe.sound.loop > 0);
                      Save(folder, recipe.name, channels);
                    }});
  }
}

}  // namespace

void BakeSounds(Bakery& bakery) {
  // Where a clip goes is part of its job too.
  const Digest code = Digest().AddPath(bakery.project() / "tools/bake/sound").Add(BakedSoundFile(""));
  std::vector<Bakery::Job> jobs;
  AddMusic(code, jobs);  // the long jobs first
  AddEffects(code, jobs);
  bakery.Run(jobs);
}

}  // namespace rb
