#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/math.h"

namespace rb {

class Texture;
struct View;

// A batch of flat, blended shapes, drawn in the order given. Filling one needs no window. On screen the unit is a pixel
// and the origin is the BOTTOM left corner, unless SetTransform says otherwise; in the world, SetTransform places the
// x-y plane. Texture coordinates start at the texture's first row, its top.
class Overlay {
 public:
  // An upright rectangle, by two opposite corners.
  struct Area {
    Vec2 low{0};
    Vec2 high{1};
    bool operator==(const Area&) const = default;
  };
  struct Point {
    Vec3 position;
    Vec2 uv;  // x far below 0 for no texture
    std::array<uint8_t, 4> color;
  };
  struct Batch {
    const Texture* texture = nullptr;
    bool clipped = false;
    Area clip;
    uint32_t first = 0;  // into indices()
    uint32_t count = 0;
  };

  // Applies to all that follows.
  void SetTransform(const Mat4& matrix);
  // Cuts off what follows, in screen pixels. Clips nest. They do nothing in the world.
  void PushClip(Area pixels);
  void PopClip() { clips.pop_back(); }

  void Fill(Area area, Color color);
  // `uv.low` is drawn at the corner `area.low`, and `uv.high` at `area.high`. The default shows a texture upright when
  // y is up. The texture must live until the frame is drawn.
  void Image(Area area, const Texture& texture, Color tint, Area uv = {{0, 1}, {1, 0}});
  // Any quadrilateral (repeat a corner for a triangle), with a colour for each corner.
  void Quad(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors);
  // The colour runs from `low` at area.low.y to `high` at area.high.y. The edge fades over `softness` units: 0 is one
  // pixel on screen, and a large value makes a shadow. Half the size as radius makes a disc.
  void RoundedRect(Area area, float radius, Color low, Color high, float softness = 0);
  void RoundedRect(Area area, float radius, Color color) { RoundedRect(area, radius, color, color); }
  // A border `width` wide just inside the area.
  void RoundedOutline(Area area, float radius, float width, Color color);

  // How much has been added so far, and a way to take back all added since.
  struct Mark {
    size_t points = 0, indices = 0, batches = 0;
    Batch last;  // as it was then, for it may grow
  };
  Mark Here() const;
  void Rewind(const Mark& mark);
  // Moves all added since.
  void Move(const Mark& mark, const Mat4& by);

  // For the renderer.
  void Clear(bool onScreen);
  const std::vector<Point>& points() const { return points_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }

 private:
  uint32_t AddPoint(Vec2 position, Color color, Vec2 uv = Vec2(-1e4f));
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const Texture* texture = nullptr);
  // The points of a rounded rectangle's edge, moved `inset` inwards. Returns the first.
  uint32_t AddRing(Area area, float radius, float inset, Color low, Color high);
  void JoinRings(uint32_t outer, uint32_t inner, float radius);
  int StepsPerCorner(float radius) const;

  Mat4 transform{1};
  bool screen = true;
  float pixel = 1;  // its size in the units of the transform; 0 in the world
  std::vector<Area> clips;
  std::vector<Point> points_;
  std::vector<uint32_t> indices_;
  std::vector<Batch> batches_;
};

// Asked for its shapes whenever a picture is drawn, for as long as it exists. Painters are asked in order of creation.
class OverlayPainter {
 public:
  OverlayPainter();
  virtual ~OverlayPainter();
  OverlayPainter(const OverlayPainter&) = delete;
  OverlayPainter& operator=(const OverlayPainter&) = delete;

  // Once for each camera. The shapes are hidden by what stands before them, and are not lit.
  virtual void PaintWorld(Overlay&, const View&) {}
  // Once, over all cameras.
  virtual void PaintScreen(Overlay&) {}

  static const std::vector<OverlayPainter*>& all();
};

}  // namespace rb
