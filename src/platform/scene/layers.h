#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace rb {

// Every object is on one of 32 layers, named in config/layers.json.
class Layers {
 public:
  static constexpr int kCount = 32;

  // -1 for an unknown name.
  static int Find(std::string_view name);
  // Throws for an unknown name.
  static int Index(std::string_view name);
  // Empty for a layer with no name.
  static std::string_view Name(int layer);
};

// A set of layers. In data: a list of names, "all", or {"except": [names]}.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  // An unknown name adds nothing.
  static LayerMask Of(std::initializer_list<std::string_view> names);
  static LayerMask Except(std::initializer_list<std::string_view> names) { return ~Of(names); }

  constexpr bool Has(int layer) const { return bits >> layer & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  constexpr bool operator==(const LayerMask&) const = default;
};

inline constexpr std::string_view kUntagged = "Untagged";

// The lasting copy of a tag listed in config/tags.json. Throws for any other.
std::string_view KnownTag(std::string_view tag);

}  // namespace rb
