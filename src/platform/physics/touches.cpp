/*
 * Turns the contacts and trigger changes noted during a step into enter, stay and exit calls on
 * components. A contact is kept between steps with its phase preset to exit; noting it again makes
 * it a stay, and otherwise Deliver reports its end. Triggers come with their phase settled and
 * last for one delivery.
 */
#include "platform/physics/touches.h"

#include <array>

#include "platform/physics/body.h"
#include "platform/physics/contact.h"

namespace rb::physics {
namespace {

// Both arrays are indexed by Phase, so their order must follow that enum.
constexpr std::array kTriggerHooks = {&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array kContactHooks = {&Component::OnContactEnter, &Component::OnContactStay, &Component::OnContactExit};

bool Present(const Ref<Collider>& collider) { return collider && collider->running(); }

template <class Hook, class Argument>
void Tell(const Collider& collider, Hook hook, Argument& argument) {
  Object &own = collider.object(), &owner = collider.owner();
  own.Notify(hook, argument);
  // A collider on its Body's own object has one object for both roles, which must hear of the
  // event only once.
  if (&owner != &own) owner.Notify(hook, argument);
}

// The simulation no longer sees a contact once no body of it is awake, but the two still touch.
bool Dormant(const Collider& a, const Collider& b) {
  // A missing or kinematic body does not count. Without any dynamic body the answer is false, so
  // the contact can end.
  bool sleeper = false;
  for (const Ref<Body>& body : {a.body(), b.body()}) {
    if (!body || body->isKinematic()) continue;
    if (!body->isSleeping()) return false;
    sleeper = true;
  }
  return sleeper;
}

}  // namespace

void Touches::NoteTrigger(Collider& a, Collider& b, bool before, bool now) {
  triggers_.push_back({a, b, !before ? Phase::kEnter : now ? Phase::kStay : Phase::kExit});
}

void Touches::NoteContact(Collider& a, Collider& b, Vec3 point, Vec3 normal) {
  for (Touch& touch : contacts_) {
    const bool swapped = touch.a == &b && touch.b == &a;
    if (!swapped && (touch.a != &a || touch.b != &b)) continue;
    // Only the first note in a step changes a lasting contact; later ones find it a stay, or still
    // an enter, and leave its point and normal alone.
    if (touch.phase == Phase::kExit) touch = {touch.a, touch.b, Phase::kStay, point, swapped ? -normal : normal};
    return;
  }
  contacts_.push_back({a, b, Phase::kEnter, point, normal});
}

void Touches::Forget(const Collider& collider) {
  // Deliver follows both Refs of a contact untested, so these entries must go before the collider
  // does.
  std::erase_if(contacts_, [&](const Touch& touch) { return touch.a == &collider || touch.b == &collider; });
}

void Touches::Deliver() {
  due_.clear();
  std::erase_if(contacts_, [&](const Touch& touch) {
    if (touch.phase == Phase::kExit && Dormant(*touch.a, *touch.b)) return false;
    // The handlers are called from this copy, since one that removes a collider makes Forget erase
    // from `contacts_`.
    due_.push_back(touch);
    return touch.phase == Phase::kExit;
  });
  for (Touch& touch : contacts_) touch.phase = Phase::kExit;

  // A handler may hide things. What is hidden has no more events, though both sides hear of the one under way.
  for (const Touch& touch : triggers_) {
    if (!Present(touch.a) || !Present(touch.b)) continue;
    const auto hook = kTriggerHooks[static_cast<size_t>(touch.phase)];
    Tell(*touch.a, hook, *touch.b);
    Tell(*touch.b, hook, *touch.a);
  }
  triggers_.clear();
  for (const Touch& touch : due_) {
    if (!Present(touch.a) || !Present(touch.b)) continue;
    const auto hook = kContactHooks[static_cast<size_t>(touch.phase)];
    const Contact forA{*touch.b, touch.b->owner(), touch.point, touch.normal};
    // Each side is told of the other, with the normal pointing towards itself.
    const Contact forB{*touch.a, touch.a->owner(), touch.point, -touch.normal};
    Tell(*touch.a, hook, forA);
    Tell(*touch.b, hook, forB);
  }
}

}  // namespace rb::physics
