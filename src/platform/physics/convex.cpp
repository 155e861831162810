/*
 * Answers point, ray and overlap questions about one convex shape in world space. Round shapes are
 * solved directly as a segment with a radius. Solids are solved in the space of their unit form,
 * which inverse_ leads to, so the faces and corners of a form serve any size, turn or skew.
 * Overlaps tries cheap tests first and leaves the remaining pairs to Bullet's distance solver,
 * which sees a shape through Support alone.
 */
#include "platform/physics/convex.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/bullet_math.h"
#include "platform/physics/unit_forms.h"

namespace rb::physics {
namespace {

using glm::dot;
using glm::vec3;

// A point this near a face is on it, not inside: feet on the ground are not in the ground.
constexpr float kSkin = 1e-3f;
// The least length of a solid's axis; a flat one would leave the axes without an inverse.
constexpr float kThinnest = 1e-3f;

float Squared(float value) { return value * value; }
float Squared(vec3 v) { return dot(v, v); }

// Lends a Convex to Bullet's distance solver without building a shape.
class SupportShape final : public btConvexInternalShape {
 public:
  // Bullet picks its support code by shape type; this type has no built-in case, so the override
  // below is called.
  explicit SupportShape(const Convex& convex) : convex_(convex) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }
  btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
    return ToBullet(convex_.Support(ToGlm(direction)));
  }
  void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3*, btVector3*, int) const override {}
  void calculateLocalInertia(btScalar, btVector3&) const override {}
  const char* getName() const override { return "support"; }

 private:
  const Convex& convex_;
};

// Finds the nearest point on A's endless line, clamps it, then does the same for B and again for
// A. Near-parallel segments start from A's middle. Axes must have length 1. Upright segments of
// half length 1, offset by (1, 3, 0), give t = 1, s = -1 and a squared gap of 2.
float SegmentGapSquared(const Convex& a, const Convex& b) {
  const vec3 u = a.axes()[1], v = b.axes()[1], apart = a.center() - b.center();
  const float cosine = dot(u, v), alongA = dot(u, apart), alongB = dot(v, apart);
  const float sineSquared = 1 - cosine * cosine;
  const auto onA = [&](float s) { return std::clamp(s, -a.halfLength(), a.halfLength()); };
  const float guess = sineSquared > 1e-6f ? onA((cosine * alongB - alongA) / sineSquared) : 0;
  const float t = std::clamp(alongB + guess * cosine, -b.halfLength(), b.halfLength());
  return Squared(apart + u * onA(t * cosine - alongA) - v * t);
}

// Distance along a ray to a ball around the origin, for a ray that starts outside it.
std::optional<float> EnterBall(vec3 from, vec3 direction, float radius) {
  // The squared length, since `direction` may be shorter than 1 when RaycastRound has removed its
  // part along the axis. Dividing by it keeps results in units of the whole ray.
  const float speed = Squared(direction);
  if (speed < 1e-12f) return std::nullopt;
  const float nearest = -dot(from, direction) / speed;
  const float depth = Squared(radius) - Squared(from + direction * nearest);
  if (depth < 0 || nearest < 0) return std::nullopt;
  return nearest - std::sqrt(depth / speed);
}

}  // namespace

Convex::Convex(const Solid& solid) : round_(false), form_(solid.form), center_(solid.center), axes_(solid.axes) {
  for (int i = 0; i < 3; ++i) {
    // A flat axis becomes a short one square to the other two or, if those are parallel or zero, a
    // short world axis.
    if (Squared(axes_[i]) >= Squared(kThinnest)) continue;
    const vec3 across = glm::cross(axes_[(i + 1) % 3], axes_[(i + 2) % 3]);
    axes_[i] = (Squared(across) > 0 ? glm::normalize(across) : glm::mat3(1)[i]) * kThinnest;
  }
  inverse_ = glm::inverse(axes_);
  extents_ = (glm::abs(axes_[0]) + glm::abs(axes_[1]) + glm::abs(axes_[2])) / 2.0f;
}

Convex::Convex(vec3 center, const glm::mat3& turn, float radius, float halfLength)
    : center_(center),
      axes_(turn),
      extents_(glm::abs(turn[1]) * halfLength + radius),
      radius_(radius),
      halfLength_(halfLength) {}

vec3 Convex::NearestOnSegment(vec3 point) const {
  return center_ + axes_[1] * std::clamp(dot(point - center_, axes_[1]), -halfLength_, halfLength_);
}

bool Convex::Contains(vec3 point) const {
  if (round_) return Squared(point - NearestOnSegment(point)) < Squared(radius_);
  const vec3 local = inverse_ * (point - center_);
  return std::ranges::all_of(UnitFormOf(form_).faces, [&](const UnitForm::Face& face) {
    const float depth = face.offset - dot(face.normal, local);
    // The length of normal * inverse_ turns local depth into world depth; squaring spares a root
    // and a division. Across an axis 4 long it is 0.25, so local depth 0.1 is 0.4 in the world.
    return depth > 0 && Squared(depth) > Squared(kSkin) * Squared(face.normal * inverse_);
  });
}

std::optional<Convex::Hit> Convex::Raycast(vec3 origin, vec3 direction, float reach) const {
  if (Contains(origin)) return std::nullopt;
  return round_ ? RaycastRound(origin, direction, reach) : RaycastFaces(origin, direction, reach);
}

std::optional<Convex::Hit> Convex::RaycastRound(vec3 origin, vec3 direction, float reach) const {
  const vec3 axis = axes_[1], from = origin - center_;
  float distance = std::numeric_limits<float>::infinity();
  // Without the parts along the axis, the endless cylinder is a ball in a plane. Its hit counts
  // only between the segment's ends; beyond them the caps decide.
  const auto side = EnterBall(from - axis * dot(from, axis), direction - axis * dot(direction, axis), radius_);
  if (side && *side >= 0 && std::abs(dot(from + direction * *side, axis)) <= halfLength_) distance = *side;
  for (const float end : {-halfLength_, halfLength_}) {
    if (const auto cap = EnterBall(from - axis * end, direction, radius_)) distance = std::min(distance, *cap);
  }
  if (!std::isfinite(distance) || distance > reach || radius_ <= 0) return std::nullopt;
  const vec3 point = origin + direction * distance;
  return Hit{std::max(distance, 0.0f), (point - NearestOnSegment(point)) / radius_};
}

std::optional<Convex::Hit> Convex::RaycastFaces(vec3 origin, vec3 direction, float reach) const {
  // The local direction is not normalized, so distances stay in world units. The ray is inside
  // between the last face entered and the first one left: for a box from -1 to 1, a ray from -5
  // enters at 4 and leaves at 6.
  const vec3 from = inverse_ * (origin - center_), along = inverse_ * direction;
  float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
  vec3 normal{0};
  for (const UnitForm::Face& face : UnitFormOf(form_).faces) {
    const float depth = face.offset - dot(face.normal, from), outward = dot(face.normal, along);
    if (outward == 0) {
      if (depth < 0) return std::nullopt;
    } else if (outward > 0) {
      leave = std::min(leave, depth / outward);
    } else if (depth / outward > enter) {
      enter = depth / outward;
      normal = face.normal;
    }
  }
  // A ray that starts on the surface hits only if it heads in.
  if (enter > leave || enter > reach || enter < -2 * kSkin || leave <= 0) return std::nullopt;
  // Multiplying from the left by the inverse keeps the normal square to its face under uneven
  // scale.
  return Hit{std::max(enter, 0.0f), glm::normalize(normal * inverse_)};
}

bool Convex::Overlaps(const Convex& other) const {
  if (glm::any(glm::greaterThan(glm::abs(center_ - other.center_), extents_ + other.extents_))) return false;
  const float reach = radius_ + other.radius_;
  if (round_ && other.round_) return SegmentGapSquared(*this, other) < Squared(reach);
  if (Contains(other.center_) && other.round_) return true;
  if (round_ && other.Contains(center_)) return true;

  const SupportShape a(*this), b(other);
  const btTransform& still = btTransform::getIdentity();
  btGjkEpaSolver2::sResults result;
  // The radii are left out of Support, so the gap between the cores is compared with their sum. No
  // distance comes back when the cores themselves meet, which the status then tells; a failed
  // solve counts as no overlap.
  if (btGjkEpaSolver2::Distance(&a, still, &b, still, ToBullet(center_ - other.center_), result)) {
    return result.distance < reach;
  }
  return result.status == btGjkEpaSolver2::sResults::Penetrating;
}

vec3 Convex::Support(vec3 direction) const {
  // Brings the direction to the unit form, so that corners are compared before being transformed.
  const vec3 local = direction * axes_;
  if (round_) return center_ + axes_[1] * std::copysign(halfLength_, local.y);
  return center_ + axes_ * std::ranges::max(UnitFormOf(form_).corners, {}, [&](vec3 v) { return dot(v, local); });
}

glm::mat3 Convex::Frame() const {
  // Skewed or stretched axes still yield a true rotation, built around y.
  const vec3 up = glm::normalize(axes_[1]);
  const vec3 forward = glm::normalize(glm::cross(axes_[0], up));
  return {glm::cross(up, forward), up, forward};
}

Solid Convex::AsSolid() const {
  if (!round_) return {form_, center_, axes_};
  const vec3 size = 2.0f * vec3(radius_, radius_ + halfLength_, radius_);
  return Solid::Make(Solid::Form::kCylinder, center_, size, glm::quat_cast(axes_));
}

}  // namespace rb::physics
