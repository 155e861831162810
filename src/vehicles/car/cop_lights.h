#pragma once

#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AudioClip;
class AudioSource;

// While enabled, turns a vehicle's beacons and sounds its siren. On any vehicle but the player's it also changes the
// siren from time to time.
class copLights : public Component {
 public:
  static void Describe(Schema<copLights>& type);

  // The sheriff's horn.
  void onPress_horn();
  void onRelease_horn();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void ChooseSiren();
  Sequence HornBetweenSirens();

  Ref<Object> CopLight1, CopLight2, CopCube1, CopCube2;
  Ref<AudioSource> police_horn_playerCar, policeAudioSource, policeHornAudioSource;
  std::vector<Asset<AudioClip>> policeAudioClips;
  float rotationsPerMinute = 50;
  float timer = 0;  // seconds since the siren changed
  int hornsCounter = 0;
};

}  // namespace rb
