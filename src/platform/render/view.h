#pragma once

#include <array>
#include <cstdint>

#include "platform/math/math.h"
#include "platform/render/extent.h"

namespace rb {

struct Lens {
  bool orthographic = false;
  float fieldOfView = 60;      // degrees, from bottom to top
  float orthographicSize = 5;  // half the height, units
  float nearClip = 0.3f;
  float farClip = 300;
};

// What one camera sees at one moment.
struct View {
  View() = default;
  View(Vec3 eye, Quat turn, const Lens& optics, Vec2 size);

  bool Sees(Vec3 centre, float radius) const;
  bool Sees(const Extent& extent) const;
  // How many pixels one unit covers at this distance.
  float PixelsPerUnit(float distance) const { return lens.orthographic ? focalLength : focalLength / distance; }

  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  Lens lens;
  Vec2 pixels{1};
  uint32_t layers = ~0u;                   // one bit for each layer that is drawn
  std::array<float, 32> layerDistances{};  // 0 leaves it to the far plane
  Mat4 worldToClip{1};

 private:
  std::array<Vec4, 6> planes{};  // facing inwards
  float focalLength = 1;
};

}  // namespace rb
