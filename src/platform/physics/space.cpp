/*
 * Keeps the pieces of colliders in two trees, one for meshes and one for the rest, and links each
 * piece to the Body above it. A move is only queued; CatchUp, which the queries call first, then
 * recomputes the shapes, so several moves between two queries cost one update. The other methods
 * also tell the overlaps, the touches and the simulation what has changed.
 */
#include "platform/physics/space.h"

#include "platform/physics/body.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/schema.h"

namespace rb::physics {

Space::Space(PhysicsSystem& system) : system_(system) {
  meets_.fill(LayerMask::All());
  const Json matrix = Assets::ReadData("config/collisions");
  InContext("config/collisions.json", [&] {
    for (const auto& [name, others] : matrix.members()) {
      const int layer = Layers::Index(name);
      const auto ignored = FromJson<LayerMask>(others);
      meets_[layer] = meets_[layer] & ~ignored;
      for (int other = 0; other < Layers::kCount; ++other) {
        // Ignoring works both ways, whichever side lists it: if layer 2 ignores 5, bit 5 leaves
        // the mask of 2 and bit 2 leaves the mask of 5.
        if (ignored.Has(other)) meets_[other].bits &= ~(1u << layer);
      }
    }
  });
}

void Space::Add(Collider& collider) {
  const Pose pose = collider.CenteredPose();
  collider.stale_ = false;
  // The Body keeps pointers into this vector, so it gets its full size first and must not be
  // resized while they are attached.
  collider.pieces_.resize(collider.PieceCount());
  for (size_t i = 0; i < collider.pieces_.size(); ++i) {
    Piece& piece = collider.pieces_[i];
    piece.shape = collider.ShapeAt(pose, i);
    piece.collider = &collider;
    // TreeOf chooses by this flag, so it is set before the insert and must stay the same until
    // Remove.
    piece.ofMesh = collider.isMesh();
    TreeOf(piece).Insert(piece);
    system_.overlaps.NoteChanged(piece);
  }
  Attach(collider);
}

void Space::Remove(Collider& collider) {
  Detach(collider);
  for (Piece& piece : collider.pieces_) {
    system_.overlaps.Forget(piece);
    TreeOf(piece).Remove(piece);
  }
  system_.touches.Forget(collider);
  collider.pieces_.clear();
}

void Space::Attach(Collider& collider) {
  Body* body = collider.object().GetInParents<Body>();
  for (Piece& piece : collider.pieces_) {
    piece.body = body;
    piece.layer = collider.object().layer();
    piece.trigger = collider.isTrigger();
    if (body) body->pieces_.push_back(&piece);
  }
  if (body) body->NoteReshaped();
}

// Goes by the Body noted in each piece, not by a new search: the collider may stand under another
// one by now.
void Space::Detach(Collider& collider) {
  for (Piece& piece : collider.pieces_) {
    system_.dynamics.Forget(piece);
    if (!piece.body) continue;
    std::erase(piece.body->pieces_, &piece);
    piece.body->NoteReshaped();
  }
}

void Space::Reconfigure(Collider& collider) {
  // What sleeps on it may no longer be held up.
  for (Piece& piece : collider.pieces_) system_.overlaps.WakeSleepersOn(piece);
  // Detach needs the old `piece.body`, which Attach overwrites.
  Detach(collider);
  Attach(collider);
  for (Piece& piece : collider.pieces_) system_.overlaps.NoteChanged(piece);
}

void Space::NoteChanged(Body& body) {
  for (Piece* piece : body.pieces_) system_.overlaps.NoteChanged(*piece);
}

void Space::NoteMoved(Collider& collider) {
  collider.stale_ = true;
  moved_.emplace_back(collider);
}

// What each moved collider reads lies all over memory: the next ones are asked for a few turns ahead, one link further
// along at each stage.
void Space::PrefetchMoved(size_t next) const {
  // With `next` at 10 this asks for collider 18 itself, for the object and pieces of collider 14,
  // and for the tree leaves of collider 11. Each stage reads pointers that an earlier one has
  // already asked for.
  constexpr size_t kAhead = 4;
  if (const Collider* collider = next + 2 * kAhead < moved_.size() ? moved_[next + 2 * kAhead].get() : nullptr)
    PrefetchLines(collider, sizeof(Collider));
  if (const Collider* collider = next + kAhead < moved_.size() ? moved_[next + kAhead].get() : nullptr) {
    collider->object().Prefetch(0);
    PrefetchLines(collider->pieces_.data(), collider->pieces_.size() * sizeof(Piece));
  }
  if (const Collider* collider = next + 1 < moved_.size() ? moved_[next + 1].get() : nullptr) {
    for (const Piece& piece : collider->pieces_) PrefetchLines(piece.leaf, sizeof(btDbvtNode));
  }
}

void Space::CatchUp() {
  for (size_t next = 0; next < moved_.size(); ++next) {
    PrefetchMoved(next);
    const Ref<Collider>& collider = moved_[next];
    // A collider queued twice is updated once, as the first entry clears the flag. One that was
    // removed has no pieces left, so the loop below does nothing for it.
    if (!collider || !std::exchange(collider->stale_, false)) continue;
    const Pose pose = collider->CenteredPose();
    for (size_t i = 0; i < collider->pieces_.size(); ++i) {
      Piece& piece = collider->pieces_[i];
      piece.shape = collider->ShapeAt(pose, i);
      ++piece.version;
      const bool firstMove = !std::exchange(piece.hasMoved, true);
      // Refit stands first so that it runs on the first move as well.
      if (TreeOf(piece).Refit(piece) || firstMove) system_.overlaps.NoteChanged(piece);
    }
  }
  moved_.clear();
  meshes_.BalanceIfGrown();
  shapes_.BalanceIfGrown();
}

}  // namespace rb::physics
