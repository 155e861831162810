#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "platform/base/prefetch.h"
#include "platform/physics/bullet_math.h"

namespace rb::physics {

struct Piece;

// A bounding-volume tree of pieces. A piece that moves gets roomy bounds, so most moves leave the tree alone.
class PieceTree {
 public:
  void Insert(Piece& piece);
  void Remove(Piece& piece);
  // True when the piece had outgrown its bounds.
  bool Refit(Piece& piece);
  // Pieces arrive in rows when a scene loads, which makes a lopsided tree.
  void BalanceIfGrown();

  // `visit` must leave this tree alone.
  template <typename Visit>
  void ForEachIn(const btDbvtVolume& box, Visit visit) const {
    Walk([&](const btDbvtVolume& volume) { return Intersect(volume, box); }, visit);
  }

  // `visit` may shorten `reach` as it finds hits.
  template <typename Visit>
  void ForEachAlong(glm::vec3 origin, glm::vec3 direction, const float& reach, Visit visit) const {
    const btVector3 from = ToBullet(origin);
    const auto invert = [](float part) { return part == 0 ? BT_LARGE_FLOAT : 1.0 / part; };
    const btVector3 inverse(invert(direction.x), invert(direction.y), invert(direction.z));
    const auto crossed = [&](const btDbvtVolume& volume) {
      btVector3 enter = (volume.Mins() - from) * inverse, leave = (volume.Maxs() - from) * inverse;
      const btVector3 first = enter;
      enter.setMin(leave);
      leave.setMax(first);
      return btMax(enter[enter.maxAxis()], 0.0) <= btMin(leave[leave.minAxis()], btScalar(reach));
    };
    Walk(crossed, visit);
  }

 private:
  template <typename Test, typename Visit>
  void Walk(Test test, Visit& visit) const {
    if (tree_.m_root) stack_.push_back(tree_.m_root);
    while (!stack_.empty()) {
      const btDbvtNode* node = stack_.back();
      stack_.pop_back();
      if (!test(node->volume)) continue;
      if (node->isleaf()) {
        visit(*static_cast<Piece*>(node->data));
      } else {
        // The tree lies all over memory: both children are asked for at once, not one after the other.
        for (const btDbvtNode* child : node->childs) {
          PrefetchLines(child, sizeof(btDbvtNode));
          stack_.push_back(child);
        }
      }
    }
  }

  btDbvt tree_;
  int balancedLeaves_ = 0;
  mutable std::vector<const btDbvtNode*> stack_;
};

}  // namespace rb::physics
