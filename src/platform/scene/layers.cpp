/*
 * Turns layer names and tags from config data into bit numbers and lasting text. Both tables are
 * read on first use and then kept, so later edits to the data have no effect. The LayerMask codec
 * uses the layer table in both directions.
 */
#include "platform/scene/layers.h"

#include <set>

#include "platform/scene/schema.h"

namespace rb {
namespace {

const std::array<std::string, Layers::kCount>& LayerNames() {
  static const auto names = [] {
    std::array<std::string, Layers::kCount> names;
    const Json layers = Assets::ReadData("config/layers");
    for (const auto& [name, index] : layers.members()) {
      // Two names may not share a number: if "A" and "B" are both 5, the second finds names[5]
      // filled and fails.
      if (index.AsInt() < 0 || index.AsInt() >= Layers::kCount || !names[index.AsInt()].empty()) {
        Fail("config/layers.json: \"{}\" needs a number of its own below {}", name, Layers::kCount);
      }
      names[index.AsInt()] = name;
    }
    return names;
  }();
  return names;
}

}  // namespace

int Layers::Find(std::string_view name) {
  const auto found = std::ranges::find(LayerNames(), name);
  // Unnamed layers are empty strings in the table, so an empty name would otherwise match the
  // first of them.
  return name.empty() || found == LayerNames().end() ? -1 : static_cast<int>(found - LayerNames().begin());
}

int Layers::Index(std::string_view name) {
  const int layer = Find(name);
  if (layer < 0) Fail("unknown layer \"{}\"", name);
  return layer;
}

std::string_view Layers::Name(int layer) { return LayerNames().at(layer); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (std::string_view name : names) {
    if (const int layer = Layers::Find(name); layer >= 0) mask.bits |= 1u << layer;
  }
  return mask;
}

std::string_view KnownTag(std::string_view tag) {
  static const auto tags = [] {
    const auto list = FromJson<std::vector<std::string>>(Assets::ReadData("config/tags"));
    return std::set<std::string, std::less<>>(list.begin(), list.end());
  }();
  if (tag == kUntagged) return kUntagged;
  const auto found = tags.find(tag);
  if (found == tags.end()) Fail("unknown tag \"{}\"", tag);
  // The view points into the static set, not at the caller's text, so an object can keep it.
  return *found;
}

void Codec<LayerMask>::Read(const Json& json, LayerMask& mask) {
  if (json == "all") {
    mask = LayerMask::All();
  } else if (json.isObject()) {
    // With only layer 2 excepted the bits are ~4, so layers without a name are in the mask too.
    mask = ~FromJson<LayerMask>(json.Need("except"));
  } else {
    mask = {};
    for (const Json& name : json.items()) mask.bits |= 1u << Layers::Index(name.AsString());
  }
}

Json Codec<LayerMask>::Write(LayerMask mask) {
  Json names = Json::MakeArray();
  for (int layer = 0; layer < Layers::kCount; ++layer) {
    if (mask.Has(layer) && !Layers::Name(layer).empty()) names.Push(Layers::Name(layer));
  }
  return names;
}

}  // namespace rb
