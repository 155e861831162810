#pragma once

#include <string>
#include <vector>

#include "platform/physics/solid.h"
#include "platform/scene/component.h"

namespace rb {

class Body;
namespace physics {
class Convex;
class Space;
struct Piece;
}  // namespace physics

// A shape that rays hit and bodies bump into or, as a trigger, one that reports what overlaps it. It belongs to the
// nearest Body on or above its object; with none it is scenery, which may still be moved.
class Collider : public Component {
 public:
  struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};  // half the size, along the world's axes
  };

  static void Describe(Schema<Collider>& type);
  Collider();
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  // In the object's own space.
  Vec3 center() const { return center_; }
  void SetCenter(Vec3 center);
  // The layers that it reports as a trigger.
  LayerMask senses() const { return senses_; }
  void SetSenses(LayerMask layers);
  float friction() const { return friction_; }
  void SetFriction(float friction);
  float bounce() const { return bounce_; }
  // Empty for scenery.
  Ref<Body> body() const;
  // The Body's object, or its own when it has no Body.
  Object& owner() const;

  // These two are in world space and work on a hidden collider as well.
  Bounds bounds() const;
  void AppendTriangles(std::vector<Vec3>& corners) const;

 protected:
  // After a change of size.
  void Reshape();
  // After a change in the number of its pieces.
  void Rebuild();

 private:
  friend class physics::Space;

  virtual size_t PieceCount() const { return 1; }
  // `pose` is the object's, moved to the collider's centre.
  virtual physics::Convex ShapeAt(const Pose& pose, size_t piece) const = 0;
  virtual bool isMesh() const { return false; }
  Pose CenteredPose() const;
  void Reconfigure();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnLayerChanged() override { Reconfigure(); }
  void OnReparented() override;

  bool trigger_ = false;
  Vec3 center_{0};
  LayerMask senses_ = LayerMask::All();
  float friction_ = 0.6f;
  float bounce_ = 0;

  std::vector<physics::Piece> pieces_;  // while it is in the space
  bool stale_ = false;                  // the pieces lag behind the object
};

class BoxCollider : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& type);
  Vec3 size() const { return size_; }
  void SetSize(Vec3 size);

 private:
  physics::Convex ShapeAt(const Pose& pose, size_t) const override;

  Vec3 size_{1};
};

class SphereCollider : public Collider {
 public:
  static void Describe(Schema<SphereCollider>& type);
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  physics::Convex ShapeAt(const Pose& pose, size_t) const override;

  float radius_ = 0.5f;
};

// Stands along the object's y axis.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Schema<CapsuleCollider>& type);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  // From tip to tip.
  float height() const { return height_; }
  void SetHeight(float height);

 private:
  physics::Convex ShapeAt(const Pose& pose, size_t) const override;

  float radius_ = 0.5f;
  float height_ = 2;
};

// Any number of solids, baked or listed in the data. It is always solid, and triggers take no notice of it.
class MeshCollider : public Collider {
 public:
  static void Describe(Schema<MeshCollider>& type);
  // The name of its file in collision/; empty when the solids are listed or set.
  const std::string& mesh() const { return mesh_; }
  void SetMesh(const std::string& name);
  void SetSolids(std::vector<Solid> solids);

 private:
  struct Listed;

  size_t PieceCount() const override { return solids_.size(); }
  physics::Convex ShapeAt(const Pose& pose, size_t piece) const override;
  bool isMesh() const override { return true; }
  void OnLoaded() override;
  void SetListed(const std::vector<Listed>& listed);

  std::string mesh_;
  std::vector<Solid> solids_;
};

}  // namespace rb
