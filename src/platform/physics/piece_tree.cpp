#include "platform/physics/piece_tree.h"

#include "platform/physics/piece.h"

namespace rb::physics {
namespace {

constexpr float kRestingRoom = 0.01f;
constexpr float kMovingRoom = 0.6f;  // ten steps of a walker
constexpr int kSmallTree = 64;

}  // namespace

void PieceTree::Insert(Piece& piece) { piece.leaf = tree_.insert(piece.Bounds(kRestingRoom), &piece); }

void PieceTree::Remove(Piece& piece) {
  tree_.remove(piece.leaf);
  piece.leaf = nullptr;
}

bool PieceTree::Refit(Piece& piece) {
  if (piece.leaf->volume.Contain(piece.Bounds(0))) return false;
  btDbvtVolume roomy = piece.Bounds(kMovingRoom);
  tree_.update(piece.leaf, roomy);
  return true;
}

void PieceTree::BalanceIfGrown() {
  balancedLeaves_ = btMin(balancedLeaves_, tree_.m_leaves);
  if (tree_.m_leaves < kSmallTree + balancedLeaves_ * 3 / 2) return;
  tree_.optimizeTopDown(/*bu_treshold=*/4);
  balancedLeaves_ = tree_.m_leaves;
}

}  // namespace rb::physics
