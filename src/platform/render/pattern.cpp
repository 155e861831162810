/*
 * Paints the textures described in config/textures and finds them by name. The first call to All
 * reads the recipes and has Paint turn each into a square image; later calls return the same list,
 * so references to its patterns stay good. Get searches that list.
 */
#include "platform/render/pattern.h"

#include "platform/data/codec.h"
#include "platform/render/scatter.h"
#include "platform/render/words.h"

namespace rb {
namespace {

constexpr int kSize = Pattern::kSize;
constexpr size_t kMostPatterns = 254;  // a vertex names its texture in one byte

// Each square of `grain` pixels has its own seed, so its pixels share one shade and the picture is
// the same on every run. With grain 2, pixels (4, 6) and (5, 7) both use cell (2, 3). Alpha is
// left alone.
void AddNoise(Bitmap& image, float strength, int grain) {
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      Scatter cell(static_cast<uint32_t>(y / grain * kSize + x / grain));
      const float shade = 1 - strength * cell.Next();
      for (int channel = 0; channel < 3; ++channel) {
        image.at(x, y)[channel] = static_cast<uint8_t>(static_cast<float>(image.at(x, y)[channel]) * shade);
      }
    }
  }
}

Pattern Paint(const Json& recipe) {
  recipe.AllowOnly({"tile", "fill", "rects", "texts", "noise", "grain"});
  const auto pixel = [](const Json& color) { return ToPixel(ReadShade(color.AsString())); };
  Pattern pattern;
  ReadMember(recipe, "tile", pattern.tile);
  pattern.image = Bitmap(kSize, kSize, recipe.Has("fill") ? pixel(recipe["fill"]) : ToPixel(colors::kWhite));
  // Rects go over the fill, texts over the rects and noise over them all, so the order of these
  // steps shows in the picture.
  for (const Json& rect : recipe["rects"].items()) {
    pattern.image.Fill(rect[0].AsInt(), rect[1].AsInt(), rect[2].AsInt(), rect[3].AsInt(), pixel(rect[4]));
  }
  for (const Json& text : recipe["texts"].items()) {
    pattern.image.Write(text[3].AsString(), text[0].AsInt(), text[1].AsInt(), text[2].AsInt(), pixel(text[4]));
  }
  float noise = 0;
  int grain = 2;
  ReadMember(recipe, "noise", noise);
  ReadMember(recipe, "grain", grain);
  // A grain below 1 is raised to 1, since AddNoise divides by it.
  AddNoise(pattern.image, noise, std::max(grain, 1));
  return pattern;
}

}  // namespace

const std::vector<Pattern>& Patterns::All() {
  static const std::vector<Pattern> all = [] {
    std::vector<Pattern> patterns;
    const Json recipes = Assets::ReadData("config/textures");
    if (recipes.size() > kMostPatterns) Fail("config/textures.json: more than {} textures", kMostPatterns);
    for (const Json::Member& recipe : recipes.members()) {
      patterns.push_back(InContext("config/textures.json: " + recipe.first, [&] { return Paint(recipe.second); }));
      patterns.back().name = recipe.first;
      // Counted after the push, so layers run from 1 and no pattern has layer 0.
      patterns.back().layer = static_cast<int>(patterns.size());
    }
    return patterns;
  }();
  return all;
}

const Pattern& Patterns::Get(std::string_view name) {
  const auto found = std::ranges::find(All(), name, &Pattern::name);
  if (found == All().end()) Fail("unknown texture \"{}\"", name);
  return *found;
}

}  // namespace rb
