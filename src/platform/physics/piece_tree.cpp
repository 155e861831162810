/*
 * Maintains the tree of piece bounds and the flat copy of it that rays may use. Inserting,
 * removing, outgrowing bounds and rebalancing all mark the copy stale, and the next ray walk that
 * wants it calls MakeCopy.
 */
#include "platform/physics/piece_tree.h"

#include <cmath>

#include "platform/math/math.h"
#include "platform/physics/piece.h"

namespace rb::physics {
namespace {

constexpr float kRestingRoom = 0.01f;
constexpr float kMovingRoom = 0.6f;  // ten steps of a walker
constexpr int kSmallTree = 64;
// The copy's bounds are this much larger than the tree's (beyond rounding to floats), so that a ray crosses every box
// of the copy whose counterpart it crosses.
constexpr float kCopyRoom = 1e-3f;

// The conversion to float may round inward, so one more step outward makes up for it.
float Below(double value) { return std::nextafter(static_cast<float>(value) - kCopyRoom, -kInfinity); }
float Above(double value) { return std::nextafter(static_cast<float>(value) + kCopyRoom, kInfinity); }

}  // namespace

void PieceTree::Insert(Piece& piece) {
  piece.leaf = tree_.insert(piece.Bounds(kRestingRoom), &piece);
  copyStale_ = true;
}

void PieceTree::Remove(Piece& piece) {
  tree_.remove(piece.leaf);
  piece.leaf = nullptr;
  copyStale_ = true;
}

bool PieceTree::Refit(Piece& piece) {
  // A new piece has 0.01 to spare, so a move of 0.005 changes nothing. Once it gets out, its new
  // bounds leave 0.6 on each side.
  if (piece.leaf->volume.Contain(piece.Bounds(0))) return false;
  btDbvtVolume roomy = piece.Bounds(kMovingRoom);
  tree_.update(piece.leaf, roomy);
  copyStale_ = true;
  return true;
}

void PieceTree::BalanceIfGrown() {
  balancedLeaves_ = btMin(balancedLeaves_, tree_.m_leaves);
  // From a baseline of 0 the first rebuild comes at 64 leaves, and the next at 64 + 96 = 160. The
  // baseline falls with the tree when pieces are removed.
  if (tree_.m_leaves < kSmallTree + balancedLeaves_ * 3 / 2) return;
  tree_.optimizeTopDown(/*bu_treshold=*/4);
  balancedLeaves_ = tree_.m_leaves;
  copyStale_ = true;
}

void PieceTree::MakeCopy() const {
  copyStale_ = false;
  branches_.clear();
  leaves_.clear();
  const btDbvtNode* root = tree_.m_root;
  if (!root) return;
  const auto outward = [](const btDbvtVolume& volume) {
    const btVector3 &low = volume.Mins(), &high = volume.Maxs();
    return Box{{Below(low.x()), Below(low.y()), Below(low.z())}, {Above(high.x()), Above(high.y()), Above(high.z())}};
  };
  rootBounds_ = outward(root->volume);
  if (root->isleaf()) {
    leaves_.push_back(static_cast<Piece*>(root->data));
    return;
  }
  branches_.reserve(tree_.m_leaves - 1);
  leaves_.reserve(tree_.m_leaves);
  std::vector<std::pair<const btDbvtNode*, int>> todo{{root, 0}};
  // The root takes index 0, where WalkCopy starts.
  branches_.emplace_back();
  while (!todo.empty()) {
    const auto [node, at] = todo.back();
    todo.pop_back();
    for (int i = 0; i < 2; ++i) {
      const btDbvtNode* child = node->childs[i];
      branches_[at].bounds[i] = outward(child->volume);
      if (child->isleaf()) {
        // The complement makes leaf 0 into -1 and leaf 1 into -2, so a negative number always
        // means a leaf and 0 stays a branch.
        branches_[at].child[i] = ~static_cast<int>(leaves_.size());
        leaves_.push_back(static_cast<Piece*>(child->data));
      } else {
        branches_[at].child[i] = static_cast<int>(branches_.size());
        branches_.emplace_back();
        todo.emplace_back(child, branches_[at].child[i]);
      }
    }
  }
}

}  // namespace rb::physics
