#pragma once

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;

// A buried charge. Once the player has stepped on it, it hurts him however far he runs.
class c4Controller : public Component {
 public:
  static void Describe(Schema<c4Controller>& type);

 private:
  void OnTriggerEnter(Collider& other) override;
  Sequence Explode();

  float boomDamage = 25;
  Ref<Object> boomParticle;
  Asset<AudioClip> beepClip;
  Asset<AudioClip> boomClip;

  bool doOnce = false;
};

}  // namespace rb
