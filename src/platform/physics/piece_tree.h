#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <vector>

#include "platform/base/prefetch.h"
#include "platform/physics/bullet_math.h"

namespace rb::physics {

struct Piece;

// A bounding-volume tree of pieces. A piece that moves gets roomy bounds, so most moves leave the tree alone.
class PieceTree {
 public:
  // One that seldom changes can keep a second copy for rays, which read a quarter of the memory.
  enum class Changes { kOften, kSeldom };
  explicit PieceTree(Changes changes = Changes::kOften) : keepsCopy_(changes == Changes::kSeldom) {}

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
    const auto crossed = [&](const btVector3& mins, const btVector3& maxs) {
      btVector3 enter = (mins - from) * inverse, leave = (maxs - from) * inverse;
      const btVector3 first = enter;
      enter.setMin(leave);
      leave.setMax(first);
      return btMax(enter[enter.maxAxis()], 0.0) <= btMin(leave[leave.minAxis()], btScalar(reach));
    };
    if (keepsCopy_) return WalkCopy(crossed, visit);
    Walk([&](const btDbvtVolume& volume) { return crossed(volume.Mins(), volume.Maxs()); }, visit);
  }

 private:
  struct Box {
    glm::vec3 low, high;
    bool Crossed(const auto& test) const { return test(ToBullet(low), ToBullet(high)); }
  };
  // A branch of the copy, with both children's bounds in one cache line, a little larger than the tree's and in floats.
  // A child is a branch's index, or the complement of a leaf's.
  struct alignas(kCacheLine) Branch {
    std::array<Box, 2> bounds;
    std::array<int, 2> child;
  };

  void MakeCopy() const;
  // Visits the leaves in the order that Walk does, and every one that it visits. A child is tested before its branch
  // is left, when a ray reaches further than it may when Walk comes to it, so a few more may be visited.
  template <typename Test, typename Visit>
  void WalkCopy(Test test, Visit& visit) const {
    if (copyStale_) MakeCopy();
    if (!tree_.m_root || !rootBounds_.Crossed(test)) return;
    if (branches_.empty()) return visit(*leaves_.front());
    copyStack_.push_back(0);
    while (!copyStack_.empty()) {
      const int at = copyStack_.back();
      copyStack_.pop_back();
      if (at < 0) {
        visit(*leaves_[~at]);
        continue;
      }
      const Branch& branch = branches_[at];
      for (int i = 0; i < 2; ++i) {
        if (!branch.bounds[i].Crossed(test)) continue;
        if (branch.child[i] >= 0) PrefetchLines(&branches_[branch.child[i]], sizeof(Branch));
        copyStack_.push_back(branch.child[i]);
      }
    }
  }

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

  bool keepsCopy_ = false;
  mutable bool copyStale_ = true;
  mutable Box rootBounds_{};
  mutable std::vector<Branch> branches_;  // the root's first
  mutable std::vector<Piece*> leaves_;
  mutable std::vector<int> copyStack_;
};

}  // namespace rb::physics
