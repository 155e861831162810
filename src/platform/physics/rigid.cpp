#include "platform/physics/rigid.h"

#include "platform/physics/collider.h"
#include "platform/physics/unit_forms.h"

namespace rb::physics {
namespace {

constexpr float kHullMargin = 0.01f;  // Bullet adds it all round

std::unique_ptr<btConvexShape> ShapeOf(const Convex& convex) {
  if (convex.isRound()) {
    if (convex.halfLength() == 0) return std::make_unique<btSphereShape>(convex.radius());
    return std::make_unique<btCapsuleShape>(convex.radius(), 2 * convex.halfLength());
  }
  const glm::mat3 axes = glm::transpose(convex.Frame()) * convex.axes();
  if (convex.form() == Solid::Form::kBox) {
    return std::make_unique<btBoxShape>(btVector3(axes[0].x, axes[1].y, axes[2].z).absolute() / 2);
  }
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(kHullMargin);
  for (const Vec3 corner : UnitFormOf(convex.form()).corners) hull->addPoint(ToBullet(axes * corner));
  return hull;
}

}  // namespace

std::unique_ptr<btConvexShape> MakeShape(Piece& piece) {
  auto shape = ShapeOf(piece.shape);
  shape->setUserPointer(&piece);
  return shape;
}

btTransform FrameOf(const Piece& piece) {
  return btTransform(ToBullet(glm::quat_cast(piece.shape.Frame())).normalized(), ToBullet(piece.shape.center()));
}

// Bullet multiplies the values of the two sides: friction becomes their geometric mean, and the bounce off an
// obstacle is that of the moving body.
void SetSurface(btCollisionObject& object, const Piece& piece) {
  object.setFriction(std::sqrt(piece.collider->friction()));
  object.setRestitution(object.isStaticObject() ? 1 : piece.collider->bounce());
}

}  // namespace rb::physics
