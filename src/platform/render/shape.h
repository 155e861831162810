#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/mesh.h"

namespace rb {

// How a face looks.
struct Surface {
  Color color{1, 1, 1, 1};
  Shine shine = Shine::kNone;
  bool glass = false;
  bool flat = false;  // no corner darkening
  std::string texture{};
  bool fit = false;  // the texture covers each face once instead of tiling
  int joint = 0;
};

// A box, or one of the shapes that fill a box. See docs/content/models.md.
struct Box {
  enum class Form { kBox, kWedge, kCylinder, kBall };
  static constexpr unsigned kLeftFace = 1, kRightFace = 2, kBottomFace = 4, kTopFace = 8, kBackFace = 16,
                            kFrontFace = 32, kAllFaces = 63;

  Vec3 at{0};
  Vec3 size{1};
  Surface surface{};
  bool base = false;  // `at` is the middle of the bottom instead of the centre
  Vec3 rotation{0};   // degrees, about `at`
  Form form = Form::kBox;
  int axis = 1;   // of a cylinder: 0 x, 1 y, 2 z
  int sides = 8;  // of a cylinder or a ball
  Vec2 taper{1};  // scale of the top in x and z
  Vec2 shift{0};  // of the top in x and z, units
  unsigned faces = kAllFaces;
  bool solid = false;
  bool hidden = false;
  std::string tag{};  // passed on to its MeshSolid

  Mat4 Placement() const;  // from the box's own frame, whose origin is its centre
  bool thin() const { return size.x == 0 || size.y == 0 || size.z == 0; }
};

// One side of a shape, in the shape's own frame.
struct Side {
  std::array<Vec3, 4> corners;
  Vec3 outward;  // any direction that points out of the shape
  bool drawn = true;
};

std::vector<Side> SidesOf(const Box& box);

}  // namespace rb
