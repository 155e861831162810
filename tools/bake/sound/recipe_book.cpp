/*
 * Turns the JSON of the sound files and bands into recipes and players, and refuses keys that
 * nothing reads. ReadRecipes first gathers the sounds of all files under `folder/name`, so that
 * one may use another from any file, and then reads each with a RecipeReader of its own. The
 * reader goes down through used sounds and nested layers, and gathers the text of each sound it
 * visits as the fingerprint. Reading a key removes it, and what is left at the end is an error.
 */
#include "bake/sound/recipe_book.h"

#include "platform/data/codec.h"

namespace rb {
namespace {

using Source = SoundLayer::Source;

// Bounds the recursion, as sounds that use each other in a circle would never end. Sixteen uses
// inside each other pass; the seventeenth fails.
constexpr int kDeepestUse = 16;

// The key that names a layer's source also holds that source's main value.
constexpr std::pair<const char*, Source> kPitchedSources[] = {
    {"sine", Source::kSine}, {"triangle", Source::kTriangle}, {"saw", Source::kSaw},      {"square", Source::kSquare},
    {"ring", Source::kRing}, {"crackle", Source::kCrackle},   {"engine", Source::kEngine}};
constexpr std::pair<const char*, Source> kWordedSources[] = {
    {"noise", Source::kNoise}, {"throat", Source::kThroat}, {"say", Source::kSay}, {"tune", Source::kTune}};

// Reads the members of an object, and knows which ones nobody asked for.
class Members {
 public:
  explicit Members(Json object) : left_(std::move(object)) {}

  Json Take(std::string_view key) {
    // Copied out first, because the erase removes the member.
    Json value = left_[key];
    left_.Erase(key);
    return value;
  }
  template <class T>
  Members& Read(std::string_view key, T& value) {
    ReadMember(left_, key, value);
    left_.Erase(key);
    return *this;
  }
  // One value or a list of them.
  template <class T>
  Members& Read(std::string_view key, std::vector<T>& list) {
    const Json value = Take(key);
    // A null leaves the list as it was, so defaults survive. A single value becomes a list of one:
    // `"low": 800` reads like `"low": [800]`.
    if (!value.isNull()) list = value.isArray() ? FromJson<std::vector<T>>(value) : std::vector{FromJson<T>(value)};
    return *this;
  }
  Members& Read(std::string_view key, Sweep& sweep) { return Read(key, sweep.points); }
  Members& Read(std::string_view key, float& first, float& second) {
    // Goes through the general Read as one array and is then split: `"echo": [0.3, 0.5]` sets the
    // seconds to 0.3 and the feedback to 0.5.
    std::array pair{first, second};
    Read(key, pair);
    first = pair[0];
    second = pair[1];
    return *this;
  }
  bool Has(std::string_view key) const { return left_.Has(key); }
  void Finish() const {
    if (left_.size() > 0) Fail("unknown key \"{}\"", left_.members().front().first);
  }

 private:
  Json left_;
};

// Reads one sound, along with those that it uses.
class RecipeReader {
 public:
  explicit RecipeReader(const std::map<std::string, Json>& sounds) : sounds_(sounds) {}

  SoundLayer Sound(const std::string& name, int depth = 0) {
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) Fail("there is no sound \"{}\"", name);
    if (depth > kDeepestUse) Fail("\"{}\" uses itself", name);
    // Done before the layers are read, which come back here for each sound used. The text of those
    // is thereby added as well, and a change in one changes the fingerprint of all its users.
    fingerprint += found->second.Dump();
    Members members(found->second);
    // These describe the whole recipe and are read by AddRecipes or ReadRecipes. They are taken
    // out here only so that Finish does not reject them.
    for (const char* key : {"name", "category", "level", "variants"}) members.Take(key);
    SoundLayer sound;
    // Read here and not in ReadLayer, so a `loop` inside a nested layer is refused as an unknown
    // key.
    members.Read("loop", sound.loop);
    ReadLayer(members, sound, depth);
    return sound;
  }

  std::string fingerprint;

 private:
  // The first source key found wins, in the order of the tables, then `use`, then `layers`. A
  // second one stays unread, and Finish reports it.
  void ReadSource(Members& members, SoundLayer& layer, int depth) {
    for (const auto& [key, source] : kPitchedSources) {
      if (!members.Has(key)) continue;
      layer.source = source;
      // One key gives both source and pitch: `"saw": [200, 80]` is a sawtooth whose sweep has the
      // points 200 and 80.
      members.Read(key, layer.hz);
      return;
    }
    for (const auto& [key, source] : kWordedSources) {
      if (!members.Has(key)) continue;
      layer.source = source;
      members.Read(key, layer.texts).Read("hz", layer.hz);
      if (source == Source::kThroat && !layer.hz) Fail("a throat needs \"hz\"");
      return;
    }
    if (members.Has("use")) {
      layer.source = Source::kUse;
      layer.layers.push_back(Sound(members.Take("use").AsString(), depth + 1));
      return;
    }
    // The source stays at its default, kMix.
    const Json parts = members.Take("layers");
    for (const Json& part : parts.items()) {
      Members inner(part);
      // Depth is passed on unchanged: layers nested in the data must end, only uses can go in
      // circles. The reference to the new layer stays valid, since the call adds to that layer's
      // own list and not to this one.
      ReadLayer(inner, layer.layers.emplace_back(), depth);
    }
    if (layer.layers.empty()) Fail("a layer has no source");
  }

  void ReadLayer(Members& members, SoundLayer& layer, int depth) {
    ReadSource(members, layer, depth);
    // Must come before `steps` is read. `"times": 4` alone gives four repeats at 0 semitones, but
    // with `"steps": [0, 3]` beside it the list is replaced and two repeats remain. Less than 1
    // counts as 1.
    if (members.Has("times")) layer.steps.resize(static_cast<size_t>(std::max(1, members.Take("times").AsInt())));
    members.Read("rough", layer.rough).Read("breath", layer.breath).Read("size", layer.size);
    members.Read("cylinders", layer.cylinders).Read("program", layer.program).Read("tempo", layer.tempo);
    members.Read("voice", layer.voice).Read("pitch", layer.pitch).Read("pace", layer.pace);
    members.Read("at", layer.at).Read("len", layer.len).Read("attack", layer.attack).Read("decay", layer.decay);
    members.Read("shape", layer.shape).Read("swell", layer.swell).Read("gain", layer.gain).Read("speed", layer.speed);
    members.Read("steps", layer.steps).Read("every", layer.every).Read("scatter", layer.scatter);
    members.Read("vibrato", layer.vibrato.hz, layer.vibrato.depth)
        .Read("tremolo", layer.tremolo.hz, layer.tremolo.depth);
    members.Read("low", layer.low).Read("band", layer.band).Read("high", layer.high).Read("q", layer.q);
    members.Read("drive", layer.drive).Read("echo", layer.echoSeconds, layer.echoFeedback);
    // Finish has to stay last: a key read after it would already have been refused.
    members.Read("reverb", layer.reverbSeconds, layer.reverbWet).Finish();
  }

  const std::map<std::string, Json>& sounds_;
};

void AddRecipes(const std::string& name, const std::map<std::string, Json>& sounds, std::vector<SoundRecipe>& recipes) {
  const Json& sound = sounds.at(name);
  RecipeReader reader(sounds);
  SoundRecipe recipe;
  recipe.name = name;
  recipe.sound = reader.Sound(name);
  recipe.fingerprint = reader.fingerprint;
  recipe.category = sound.Need("category").AsString();
  ReadMember(sound, "level", recipe.level);
  // A part exists to be used by other sounds and gives no clip. It has been read in full by now,
  // so mistakes in it are still reported.
  if (recipe.category == "part") return;
  if (!sound.Has("variants")) return recipes.push_back(recipe);
  for (int variant = 0; variant < sound["variants"].AsInt(); ++variant) {
    // Names count from 1 and variants from 0: three variants of `weapons/smg` become
    // `weapons/smg_1` to `weapons/smg_3`, with variant 0 to 2.
    recipe.name = fmt::format("{}_{}", name, variant + 1);
    recipe.variant = variant;
    recipes.push_back(recipe);
  }
}

void AddPlayers(const Json& list, std::vector<BandPlayer>& band) {
  for (const Json& item : list.items()) {
    BandPlayer& player = band.emplace_back();
    Members members(item);
    members.Read("drum", player.drum).Read("program", player.program).Read("from", player.from);
    members.Read("volume", player.volume).Read("pan", player.pan);
    members.Read("play", player.play).Read("first", player.first).Read("fill", player.fill).Finish();
  }
}

}  // namespace

std::vector<SoundRecipe> ReadRecipes(const std::map<std::string, Json>& files) {
  std::map<std::string, Json> sounds;
  for (const auto& [folder, file] : files) {
    for (Json sound : file["sounds"].items()) {
      const std::string name = folder + "/" + InContext(folder, [&] { return sound.Need("name").AsString(); });
      // Filled in before the sound is stored, so that AddRecipes finds it and the file's category
      // becomes part of the fingerprint.
      if (!sound.Has("category")) sound.Set("category", file["category"]);
      // The name includes the folder, so equal names in different folders do not clash.
      if (!sounds.emplace(name, sound).second) Fail("there are two sounds \"{}\"", name);
    }
  }
  std::vector<SoundRecipe> recipes;
  for (const auto& sound : sounds) InContext("sound " + sound.first, [&] { AddRecipes(sound.first, sounds, recipes); });
  return recipes;
}

Bands ReadBands(const Json& file) {
  Bands bands;
  for (const Json::Member& band : file.Need("bands").members()) {
    InContext("band " + band.first, [&] {
      band.second.AllowOnly({"kit", "players"});
      // The kit's players come first in the band's list, and its own are added behind them.
      AddPlayers(file["kits"].Need(band.second.Need("kit").AsString()), bands[band.first]);
      AddPlayers(band.second["players"], bands[band.first]);
    });
  }
  return bands;
}

}  // namespace rb
