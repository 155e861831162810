#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>

namespace rb {

// Seeded random damage to a sample text: flipped, dropped, doubled and inserted bytes, tokens of the format spliced
// in, and cut-off ends. The same seed gives the same cases, so that a failure can be replayed.
class Mutator {
 public:
  Mutator(uint32_t seed, std::span<const std::string_view> tokens) : random_(seed), tokens_(tokens) {}

  std::string Mutate(std::string text) {
    for (int edits = Below(4) + 1; edits > 0; --edits) Edit(text);
    return text;
  }
  int Below(size_t n) { return static_cast<int>(std::uniform_int_distribution<size_t>(0, n - 1)(random_)); }

 private:
  void Edit(std::string& text) {
    const size_t at = text.empty() ? 0 : static_cast<size_t>(Below(text.size() + 1));
    switch (Below(6)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
        break;
      case 1:
        text.erase(at, static_cast<size_t>(Below(8)));
        break;
      case 2:
        text.insert(at, 1, static_cast<char>(Below(256)));
        break;
      case 3:
        text.insert(at, text.substr(at, static_cast<size_t>(Below(16))));
        break;
      case 4:
        if (!tokens_.empty()) text.insert(at, tokens_[static_cast<size_t>(Below(tokens_.size()))]);
        break;
      default:
        text.resize(at);
    }
  }

  std::mt19937 random_;
  std::span<const std::string_view> tokens_;
};

}  // namespace rb
