#include "core/pickups/pickup.h"

#include "core/tags.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/particles.h"
#include "platform/scene/scenes.h"
#include "vehicles/driving.h"
#include "world/metro/enter_subway.h"

namespace rb {
namespace {

constexpr float kRiseSpeed = 1.5f;  // units a second
constexpr float kSpinSpeed = 75;    // degrees a second

// Only the car he sits in and the train he rides: a drop onto one left standing waits for him.
bool CarriesHimNow(const Collider& other) {
  const std::string_view tag = other.tag();
  if (tag == tags::kCar) return cars::Driven() == &other.owner();
  if (tag == tags::kMetro) return enterSubway::isInSubway;
  return tags::CarriesPlayer(tag);
}

}  // namespace

void Pickup::OnTriggerEnter(Collider& other) {
  // Cars and the player touch with several colliders at once; the later ones must not answer "FULL" over the gain.
  if (doOnce) return;
  if (onFootOnly) {
    if (other.HasTag(tags::kPlayer)) TouchedByPlayer();
  } else if (tags::IsBot(other.tag())) {
    TouchedByBot(other.object());
  } else if (CarriesHimNow(other)) {
    TouchedByPlayer();
  }
}

void Pickup::TouchedByBot(Object&) { Take(); }

void Pickup::Take() {
  doOnce = true;
  Destroy(object().parent());
}

Sequence Pickup::Rise(float targetHeight) {
  for (float risen = 0; risen < targetHeight;) {
    co_await NextFrame();
    const float step = std::min(kRiseSpeed * Time::delta(), targetHeight - risen);
    object().Move(kUp * step);
    risen += step;
  }
}

void SpinningPickup::OnCreate() {
  objParticle = object().parent()->GetInChildren<Particles>(Inactive::kInclude);
  particleLight = object().parent()->GetInChildren<Light>(Inactive::kInclude);
}

void SpinningPickup::OnFrame() { object().Rotate(kUp, kSpinSpeed * Time::delta()); }

void SpinningPickup::SetLively(bool lively) {
  SetEnabled(lively);
  if (objParticle) objParticle->object().SetActive(lively);
  if (particleLight) particleLight->SetEnabled(lively);
}

}  // namespace rb
