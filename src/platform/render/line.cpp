/*
 * Draws a chain of points as beams, one per pair of neighbours, with colour and width blended from
 * the first point to the last.
 */
#include "platform/render/line.h"

#include "platform/render/draw_list.h"
#include "platform/scene/schema.h"

namespace rb {

void Line::Describe(Schema<Line>& type) {
  type.Field("points", &Line::points)
      .Field("startColor", &Line::startColor)
      .Field("endColor", &Line::endColor)
      .Field("startWidth", &Line::startWidth)
      .Field("endWidth", &Line::endWidth)
      .Field("glows", &Line::glows);
}

void Line::SetPoint(size_t index, Vec3 point) {
  // A gap is filled with the new point: setting index 4 of a two-point line makes points 2 to 4
  // equal.
  if (index >= points.size()) points.resize(index + 1, point);
  points[index] = point;
}

void Line::Draw(DrawList& list) {
  // The blend goes by index, not length. With fewer than two points the loop below never runs, so
  // this doesn't divide by zero.
  const auto share = [&](size_t i) { return static_cast<float>(i) / static_cast<float>(points.size() - 1); };
  const auto color = [&](size_t i) { return Premultiplied(Lerp(startColor, endColor, share(i)), glows); };
  // Never thinner than a pixel or so, or a long tracer would break up.
  const auto width = [&](size_t i) {
    const float pixel = 1 / list.view.PixelsPerUnit(Distance(points[i], list.view.position));
    return std::max(Lerp(startWidth, endWidth, share(i)), pixel * 1.5f);
  };
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    list.sprites.AddBeam(list.view.position, points[i], points[i + 1], {width(i), width(i + 1)}, color(i),
                         color(i + 1));
  }
}

}  // namespace rb
