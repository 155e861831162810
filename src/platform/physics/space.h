#pragma once

#include <array>
#include <vector>

#include "platform/physics/piece.h"
#include "platform/physics/piece_tree.h"
#include "platform/physics/queries.h"

namespace rb::physics {

class PhysicsSystem;

// Where every enabled collider is. Queries, triggers and the simulation all find their shapes here.
class Space {
 public:
  explicit Space(PhysicsSystem& system);

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void NoteMoved(Collider& collider);
  // Its layer, its Body or its being a trigger may have changed.
  void Reconfigure(Collider& collider);
  // It went from kinematic to dynamic, or back.
  void NoteChanged(Body& body);
  // Brings the pieces of moved colliders up to date.
  void CatchUp();

  // Whether the layer matrix lets the two notice each other.
  bool Meet(const Piece& a, const Piece& b) const { return meets_[a.layer].Has(b.layer); }
  LayerMask LayersMet(int layer) const { return meets_[layer]; }

  template <typename Visit>
  void ForEachIn(const btDbvtVolume& box, Visit visit) {
    ForEachShapeIn(box, visit);
    meshes_.ForEachIn(box, visit);
  }
  // Leaves out the meshes.
  template <typename Visit>
  void ForEachShapeIn(const btDbvtVolume& box, Visit visit) {
    CatchUp();
    shapes_.ForEachIn(box, visit);
  }

  template <typename Wanted>
  std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float reach, Wanted wanted) {
    CatchUp();
    std::optional<RayHit> nearest;
    const auto visit = [&](const Piece& piece) {
      if (!wanted(piece)) return;
      if (const auto hit = piece.shape.Raycast(origin, direction, reach)) {
        reach = hit->distance;
        nearest = {piece.collider,
                   origin + direction * reach,
                   hit->normal,
                   reach,
                   {piece.shape.center(), piece.shape.extents()}};
      }
    };
    meshes_.ForEachAlong(origin, direction, reach, visit);
    shapes_.ForEachAlong(origin, direction, reach, visit);
    return nearest;
  }

 private:
  PieceTree& TreeOf(const Piece& piece) { return piece.ofMesh ? meshes_ : shapes_; }
  static void Attach(Collider& collider);
  void PrefetchMoved(size_t next) const;
  void Detach(Collider& collider);

  PhysicsSystem& system_;
  std::array<LayerMask, Layers::kCount> meets_;
  PieceTree meshes_{PieceTree::Changes::kSeldom}, shapes_;
  std::vector<Ref<Collider>> moved_;
};

}  // namespace rb::physics
