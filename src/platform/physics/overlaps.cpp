/*
 * Keeps a list of pairs of nearby pieces and turns their changes into trigger events, contacts and
 * wake-ups. NoteChanged queues a piece, and Update searches around the queued ones for new pairs,
 * tests the whole list and then drops the pairs that no longer matter. A pair in the list is
 * mirrored in the `partners` of both its pieces, so the two must be changed together.
 */
#include "platform/physics/overlaps.h"

#include "platform/physics/body.h"
#include "platform/physics/physics_system.h"

namespace rb::physics {
namespace {

bool IsDynamic(const Piece& piece) { return piece.body && !piece.body->isKinematic(); }
bool IsMobile(const Piece& piece) { return piece.body || piece.hasMoved; }
bool FeelsContacts(const Piece& piece) { return piece.body && piece.body->kinematicContacts; }
bool Senses(const Piece& piece, const Piece& other) {
  return piece.trigger && piece.collider->senses().Has(other.layer);
}

// Awake bodies wake their neighbours themselves, a step earlier than this could.
void WakeIfDisturbed(const Piece& sleeper, const Piece& mover) {
  constexpr float kReach = 0.1f;
  if (!sleeper.body || !sleeper.body->isSleeping() || sleeper.trigger || mover.trigger) return;
  // With bounds grown by 0.1, a sleeper whose box begins at height 1.08 is woken by a mover whose
  // box ends at 1.0, but one that begins at 1.15 sleeps on.
  if (!Ploughs(*sleeper.body, mover) && Intersect(sleeper.Bounds(kReach), mover.Bounds(0))) sleeper.body->WakeUp();
}

}  // namespace

void Overlaps::NoteChanged(Piece& piece) {
  ++piece.version;
  // The flag keeps a piece from being queued twice before the next Update. Pieces of a mesh don't
  // search, but are found by others that do.
  if (!piece.ofMesh && !std::exchange(piece.awaitsPartners, true)) changed_.push_back(&piece);
}

void Overlaps::WakeSleepersOn(const Piece& piece) {
  for (const Piece* partner : piece.partners) WakeIfDisturbed(*partner, piece);
}

void Overlaps::Forget(Piece& piece) {
  if (piece.awaitsPartners) std::erase(changed_, &piece);
  // A mesh has no partners, so whatever sleeps on it has to be looked for.
  if (piece.ofMesh) {
    // This reads the leaf, which PieceTree::Remove clears, so a mesh piece must be forgotten
    // before it leaves its tree.
    system_.space.ForEachShapeIn(piece.leaf->volume, [&](Piece& other) { WakeIfDisturbed(other, piece); });
  }
  if (piece.partners.empty()) return;
  for (Piece* partner : piece.partners) {
    std::erase(partner->partners, &piece);
    WakeIfDisturbed(*partner, piece);
  }
  std::erase_if(pairs_, [&](const Pair& pair) { return pair.a == &piece || pair.b == &piece; });
}

Overlaps::Interest Overlaps::InterestOf(const Piece& a, const Piece& b) const {
  if (&a == &b || (a.body && a.body == b.body) || !system_.space.Meet(a, b)) return Interest::kNone;
  if (a.trigger || b.trigger) {
    // Two pieces that have neither a body nor a move behind them raise no trigger event, and it is
    // enough that one trigger senses the other's layer.
    const bool noticed = (IsMobile(a) || IsMobile(b)) && (Senses(a, b) || Senses(b, a));
    return noticed && &a.collider->object() != &b.collider->object() ? Interest::kTrigger : Interest::kNone;
  }
  if (IsDynamic(a) || IsDynamic(b)) return Interest::kWake;
  return FeelsContacts(a) || FeelsContacts(b) ? Interest::kContact : Interest::kNone;
}

void Overlaps::FindPartners(Piece& piece) {
  piece.awaitsPartners = false;
  system_.space.ForEachShapeIn(piece.leaf->volume, [&](Piece& other) {
    const Interest interest = InterestOf(piece, other);
    if (interest == Interest::kNone || std::ranges::find(piece.partners, &other) != piece.partners.end()) return;
    piece.partners.push_back(&other);
    other.partners.push_back(&piece);
    // Merely becoming neighbours wakes nobody.
    const bool settled = interest == Interest::kWake;
    // A searching piece has a version of at least 1, so a stored 0 gets the pair tested in this
    // same Update. A kWake pair stores the current versions and waits for the next change.
    pairs_.push_back({&piece, &other, settled ? piece.version : 0, settled ? other.version : 0, interest});
  });
}

void Overlaps::Test(Pair& pair) {
  const Piece &a = *pair.a, &b = *pair.b;
  // Must be read before the test below overwrites it: a pair that has just parted still has to
  // report its exit, even if its interest is now kNone.
  const bool wasInTrigger = pair.interest == Interest::kTrigger && pair.overlapping;
  const bool aChanged = std::exchange(pair.versionA, a.version) != a.version;
  const bool bChanged = std::exchange(pair.versionB, b.version) != b.version;
  if (aChanged || bChanged) {
    pair.interest = Intersect(a.leaf->volume, b.leaf->volume) ? InterestOf(a, b) : Interest::kNone;
    if (pair.interest == Interest::kWake) {
      if (bChanged && !IsDynamic(b)) WakeIfDisturbed(a, b);
      if (aChanged && !IsDynamic(a)) WakeIfDisturbed(b, a);
    }
    const bool tested = pair.interest == Interest::kTrigger || pair.interest == Interest::kContact;
    pair.overlapping = tested && a.shape.Overlaps(b.shape);
  }

  if (pair.interest == Interest::kContact && pair.overlapping) {
    // With centres at height 2 for `a` and 0 for `b`, the point is at height 1 and the normal
    // points up, from `b` to `a`. This is noted at each Update while they overlap, changed or not.
    const Vec3 apart = a.shape.center() - b.shape.center();
    system_.touches.NoteContact(*a.collider, *b.collider, b.shape.center() + apart / 2.0f, Normalized(apart));
  }
  const bool inTrigger = pair.interest == Interest::kTrigger && pair.overlapping;
  if (inTrigger || wasInTrigger) system_.touches.NoteTrigger(*a.collider, *b.collider, wasInTrigger, inTrigger);
}

void Overlaps::Update() {
  system_.space.CatchUp();
  for (Piece* piece : changed_) FindPartners(*piece);
  changed_.clear();
  for (Pair& pair : pairs_) {
    Test(pair);
    if (pair.interest != Interest::kNone) continue;
    std::erase(pair.a->partners, pair.b);
    std::erase(pair.b->partners, pair.a);
  }
  std::erase_if(pairs_, [](const Pair& pair) { return pair.interest == Interest::kNone; });
}

}  // namespace rb::physics
