#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/render/drawable.h"

namespace rb {

// A band through points of the world, always facing the eye: a tracer, a route. Disable it to hide it.
class Line : public Drawable {
 public:
  static void Describe(Schema<Line>& type);
  void Draw(DrawList& list) override;

  // Grows the line as needed.
  void SetPoint(size_t index, Vec3 point);

  std::vector<Vec3> points{Vec3(0), Vec3(0)};
  Color startColor, endColor;
  float startWidth = 0.1f, endWidth = 0.1f;  // units
  bool glows = true;                         // adds light instead of covering
};

}  // namespace rb
