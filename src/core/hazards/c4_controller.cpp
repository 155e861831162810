/*
 * Beeps for a second once the player steps on the charge, then hurts him, shows the blast and
 * removes the object.
 */
#include "core/hazards/c4_controller.h"

#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

constexpr float kBeepSeconds = 1;
constexpr float kSmokeSeconds = 3;

}  // namespace

void c4Controller::Describe(Schema<c4Controller>& type) {
  type.Field("boomDamage", &c4Controller::boomDamage)
      .Field("boomParticle", &c4Controller::boomParticle)
      .Field("beepClip", &c4Controller::beepClip)
      .Field("boomClip", &c4Controller::boomClip);
}

void c4Controller::OnTriggerEnter(Collider& other) {
  // The tag is tested first, so another's step does not use up the charge; the exchange lets only
  // the first of the player's entries start Explode.
  if (other.HasTag(tags::kPlayer) && !std::exchange(doOnce, true)) Run(Explode());
}

Sequence c4Controller::Explode() {
  const Ref<AudioSource> audiosBoom = Get<AudioSource>();
  audiosBoom->loop = true;
  audiosBoom->PlayClip(beepClip);
  co_await Seconds(kBeepSeconds);

  // Still looping, the blast would repeat until the object is destroyed.
  audiosBoom->loop = false;
  audiosBoom->PlayClip(boomClip);
  Get<ModelRenderer>()->SetEnabled(false);
  PlayerHealth::Instance->TakeDamage(boomDamage, tags::kC4, nullptr, {}, Vec3(0), true);
  boomParticle->Show();
  mapManager::Instance->analytics->_Firebase_c4();
  // The object lives on unseen for three seconds because the audio source playing the blast is on
  // it.
  Destroy(object(), kSmokeSeconds);
}

}  // namespace rb
