#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/overlay.h"

namespace rb {

// Where the interface changed since the last picture, so that only there it need be drawn again. The screen is cut
// into tiles, and each keeps a digest of the shapes that touch it, in order, with their textures' versions and clips:
// where the digest is the same, so are the pixels. Needs no window.
class ScreenTiles {
 public:
  static constexpr int kTile = 32;  // pixels

  void Update(const Overlay& overlay, glm::ivec2 pixels);
  // Everything is changed at the next Update, as when the picture kept of the interface is new.
  void Forget() { digests.clear(); }

  // Rectangles, in whole pixels and apart from each other: where shapes or their pixels changed, which must be cleared
  // and drawn again; and where any shape lies now.
  const std::vector<Overlay::Area>& changed() const { return changed_; }
  const std::vector<Overlay::Area>& shown() const { return shown_; }
  // Of each batch, where it can leave pixels; empty if nowhere.
  const std::vector<Overlay::Area>& reach() const { return reach_; }

 private:
  glm::ivec2 tiles{0};
  uint64_t pictures = 0;  // counts Update, for textures whose pixels cannot be known
  std::vector<uint64_t> digests;
  std::vector<Overlay::Area> changed_, shown_, reach_;
};

}  // namespace rb
