/*
 * Turns collider settings into world-space convex shapes and tells the physics space what changed.
 * CenteredPose moves the object's pose to the collider's centre, and the subclasses' ShapeAt
 * builds a shape there. A filled pieces_ means that the collider is in the space; while it is
 * empty, a new setting is merely stored. Otherwise friction goes to Resurface, trigger, senses and
 * layer to Reconfigure, size and centre to Reshape, and a new set of solids to Rebuild. Bounds and
 * triangles are worked out afresh without the pieces.
 */
#include "platform/physics/collider.h"

#include "platform/physics/body.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

// Scale acts before rotation, along the object's own axes. A solid that is itself turned can thus
// come out skewed under an uneven scale, so the three axes need not stay at right angles.
physics::Convex Placed(const Solid& solid, const Pose& pose) {
  const glm::mat3 turn = glm::mat3_cast(pose.rotation);
  const glm::mat3 stretch(turn[0] * pose.scale.x, turn[1] * pose.scale.y, turn[2] * pose.scale.z);
  return physics::Convex({solid.form, pose.Apply(solid.center), stretch * solid.axes});
}

}  // namespace

void Collider::Describe(Schema<Collider>& type) {
  type.Property("trigger", &Collider::isTrigger, &Collider::SetTrigger)
      .Property("center", &Collider::center, &Collider::SetCenter)
      .Field("senses", &Collider::senses_)
      .Field("friction", &Collider::friction_)
      .Field("bounce", &Collider::bounce_);
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger) Reconfigure();
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  Reshape();
}

void Collider::SetSenses(LayerMask layers) {
  senses_ = layers;
  Reconfigure();
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  for (physics::Piece& piece : pieces_) physics::Get().dynamics.Resurface(piece);
}

// In the space, this is the body that its pieces were given, which can lag behind the hierarchy
// just after a reparenting; OnReparented relies on that to spot a change.
Ref<Body> Collider::body() const {
  return pieces_.empty() ? object().GetInParents<Body>() : Ref<Body>(pieces_.front().body);
}

Object& Collider::owner() const {
  const Ref<Body> attached = body();
  return attached ? attached->object() : object();
}

Pose Collider::CenteredPose() const {
  Pose pose = object().pose();
  pose.position = pose.Apply(center_);
  return pose;
}

Collider::Bounds Collider::bounds() const {
  if (PieceCount() == 0) return {position(), Vec3(0)};
  const Pose pose = CenteredPose();
  if (PieceCount() == 1) {
    const physics::Convex shape = ShapeAt(pose, 0);
    return {shape.center(), shape.extents()};
  }
  // Starts inside out, so the first piece sets both corners. Pieces spanning 0 to 1 and 3 to 5
  // give centre 2.5, half size 2.5.
  Vec3 low(kInfinity), high(-kInfinity);
  for (size_t i = 0; i < PieceCount(); ++i) {
    const physics::Convex shape = ShapeAt(pose, i);
    low = glm::min(low, shape.center() - shape.extents());
    high = glm::max(high, shape.center() + shape.extents());
  }
  return {(low + high) / 2.0f, (high - low) / 2.0f};
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const {
  const Pose pose = CenteredPose();
  for (size_t i = 0; i < PieceCount(); ++i) rb::AppendTriangles(ShapeAt(pose, i).AsSolid(), corners);
}

void Collider::Reshape() {
  // Both calls do nothing while there are no pieces, so a size may be set before the collider is
  // enabled.
  OnMoved();
  Reconfigure();
}

void Collider::Rebuild() {
  if (!running()) return;
  // SetSolids has already swapped the solids, so PieceCount gives the new number while the old
  // pieces are taken out.
  OnDisable();
  OnEnable();
}

void Collider::Reconfigure() {
  if (!pieces_.empty()) physics::Get().space.Reconfigure(*this);
}

void Collider::OnCreate() { WatchMovement(); }
void Collider::OnEnable() { physics::Get().space.Add(*this); }
void Collider::OnDisable() { physics::Get().space.Remove(*this); }

void Collider::OnMoved() {
  // Once stale_ is set, further moves are not reported until it is cleared.
  if (!pieces_.empty() && !stale_) physics::Get().space.NoteMoved(*this);
}

void Collider::OnReparented() {
  if (body() != object().GetInParents<Body>()) Reconfigure();
}

void BoxCollider::Describe(Schema<BoxCollider>& type) {
  type.Base<Collider>().Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  Reshape();
}

physics::Convex BoxCollider::ShapeAt(const Pose& pose, size_t) const {
  return physics::Convex(Solid::Box(pose.position, size_ * pose.scale, pose.rotation));
}

void SphereCollider::Describe(Schema<SphereCollider>& type) {
  type.Base<Collider>().Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

physics::Convex SphereCollider::ShapeAt(const Pose& pose, size_t) const {
  const Vec3 scale = glm::abs(pose.scale);
  // The shape must stay a ball, so the largest scale wins: radius 0.5 under scale (1, 2, 3) gives
  // 1.5. Half length 0 shrinks the segment to a point.
  return {pose.position, glm::mat3(1), radius_ * std::max({scale.x, scale.y, scale.z}), 0};
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& type) {
  type.Base<Collider>()
      .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
      .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight);
}

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  Reshape();
}

physics::Convex CapsuleCollider::ShapeAt(const Pose& pose, size_t) const {
  const Vec3 scale = glm::abs(pose.scale);
  const float radius = radius_ * std::max(scale.x, scale.z);
  // The height includes both caps: height 2 and radius 0.5 at scale 1 leave a segment of 0.5 each
  // way. A height below two radii leaves 0, a ball taller than the height asked for.
  return {pose.position, glm::mat3_cast(pose.rotation), radius, std::max(height_ * scale.y / 2 - radius, 0.0f)};
}

struct MeshCollider::Listed {
  static void Describe(Schema<Listed>& type) {
    type.Field("form", &Listed::form)
        .Field("at", &Listed::at)
        .Field("size", &Listed::size)
        .Field("rotate", &Listed::rotate);
  }

  Solid::Form form = Solid::Form::kBox;
  Vec3 at{0};
  Vec3 size{1};
  Quat rotate = kNoRotation;
};

void MeshCollider::Describe(Schema<MeshCollider>& type) {
  type.Base<Collider>()
      .Property("mesh", &MeshCollider::mesh, &MeshCollider::SetMesh)
      .Property(
          "solids", [](const MeshCollider& self) { return static_cast<int>(self.solids_.size()); },
          &MeshCollider::SetListed);
}

void MeshCollider::SetMesh(const std::string& name) {
  SetSolids(LoadSolids(Assets::Path("collision/" + name + ".solids")));
  // Stored last, since SetSolids clears the name.
  mesh_ = name;
}

void MeshCollider::SetSolids(std::vector<Solid> solids) {
  mesh_.clear();
  solids_ = std::move(solids);
  Rebuild();
}

void MeshCollider::SetListed(const std::vector<Listed>& listed) {
  std::vector<Solid> solids;
  for (const Listed& item : listed) solids.push_back(Solid::Make(item.form, item.at, item.size, item.rotate));
  SetSolids(std::move(solids));
}

void MeshCollider::OnLoaded() {
  if (isTrigger()) Fail("a MeshCollider cannot be a trigger");
}

physics::Convex MeshCollider::ShapeAt(const Pose& pose, size_t piece) const { return Placed(solids_[piece], pose); }

}  // namespace rb
