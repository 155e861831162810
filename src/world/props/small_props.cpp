/*
 * Gives props small behaviours that work independently of one another. The car tag sets off the
 * barrel, the coin and the place markers, while the blinking lamps and the effect clean-up run as
 * sequences that sleep between their steps.
 */
#include "world/props/small_props.h"

#include <array>

#include "core/layers.h"
#include "core/tags.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kBarrelUplift = 3000;  // units below the barrel that the push seems to come from: straight up
constexpr float kBlinkPeriod = 0.25f;  // seconds
constexpr float kCoinSpin = 75;        // degrees a second
constexpr float kEffectCheckPeriod = 1.5f;

// Units beyond which the play camera leaves a layer out; the rest go as far as the far plane, or as another sets.
constexpr std::array<std::pair<int, float>, 6> kCullDistances{
    {{10, 100}, {15, 80}, {16, 100}, {19, 130}, {20, 130}, {21, 40}}};

}  // namespace

void barrelExplo::Describe(Schema<barrelExplo>& type) {
  type.Field("radius", &barrelExplo::radius)
      .Field("power", &barrelExplo::power)
      .Operation("ExploRigidbody", &barrelExplo::ExploRigidbody);
}

void barrelExplo::OnStart() { rb = Get<Body>(); }

void barrelExplo::OnContactEnter(const Contact& contact) {
  // The tag is read from the body's object rather than the collider, so whichever part of the car
  // touches counts; a collider with no body is passed over.
  const Ref<Body> by = contact.collider.body();
  if (by && by->object().HasTag(tags::kCar)) ExploRigidbody();
}

void barrelExplo::ExploRigidbody() {
  const Vec3 at = position();
  for (const Ref<Collider>& near : OverlapSphere(at, radius)) {
    // The push goes to this barrel, once for each collider found: three within the radius give
    // three pushes of the full power.
    if (near) rb->AddExplosionForce(power, at, radius, kBarrelUplift);
  }
}

Sequence BlinkingPair::Blink() {
  left = object().Find(leftName);
  right = object().Find(rightName);
  // Flipping one lamp first sets a pair that starts alike to opposite states; the loop then flips
  // both and keeps them opposite.
  right->SetActive(!right->active());
  while (true) {
    co_await Seconds(kBlinkPeriod);
    left->SetActive(!left->active());
    right->SetActive(!right->active());
  }
}

void cameraCull::OnStart() {
  Camera& camera = *Get<Camera>();
  for (const auto& [layer, distance] : kCullDistances) camera.layerCullDistances[layer] = distance;
}

void coinScript::Describe(Schema<coinScript>& type) { type.Shown("doOnce", &coinScript::doOnce); }

void coinScript::OnFrame() { object().Rotate(kUp, kCoinSpin * Time::delta()); }

void coinScript::OnTriggerEnter(Collider& other) {
  // The exchange sets the flag as it tests it, so a second car collider cannot take the coin
  // again. Other objects fail the tag test first and leave the flag unset.
  if (!other.HasTag(tags::kCar) || std::exchange(doOnce, true)) return;
  Destroy(object());
}

void particleUnparentDestroy::Describe(Schema<particleUnparentDestroy>& type) {
  type.Field("OnlyDeactivate", &particleUnparentDestroy::OnlyDeactivate)
      .Field("particlesToUnparent", &particleUnparentDestroy::particlesToUnparent);
}

Sequence particleUnparentDestroy::CheckIfAlive() {
  const Ref<Particles> effect = Get<Particles>();
  // Done before the test for an effect, so the particles are freed even when this object has none
  // of its own to wait for.
  particlesToUnparent->SetParent(nullptr);
  if (!effect) co_return;
  while (true) {
    // Waiting comes before the first check, which gives the effect time to start.
    co_await Seconds(kEffectCheckPeriod);
    if (effect->IsAlive()) continue;
    if (OnlyDeactivate) {
      // A hidden object can be used again: enabling it starts this check afresh.
      object().Hide();
    } else {
      Destroy(object());
    }
    co_return;
  }
}

// The flag is never cleared here, so later visits change nothing.
void CarMarker::OnTriggerEnter(Collider& other) {
  if (other.HasTag(tags::kCar)) doOnce = true;
}

void triggerCemetery::Describe(Schema<triggerCemetery>& type) { type.Shown("doOnce", &triggerCemetery::doOnce); }

void triggerCityEntrance::Describe(Schema<triggerCityEntrance>& type) {
  type.Shown("doOnce", &triggerCityEntrance::doOnce);
}

void childDestroyer::Describe(Schema<childDestroyer>& type) {
  type.Operation("Destroy_Childs", &childDestroyer::Destroy_Childs);
}

// The object itself stays, and with no children nothing happens.
void childDestroyer::Destroy_Childs() {
  for (Object* child : object().children()) Destroy(child);
}

}  // namespace rb
