#pragma once

#include <vector>

#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class AnimationClip;
class AudioClip;

// A zombie that a grave lets out climbs out of the ground before it walks or strikes: for `riseTime` its idle is the
// climb, which starts with the body below the ground, the earth bursts up about it and its sounds play.
class RiseFromGrave : public Component {
 public:
  static void Describe(Schema<RiseFromGrave>& type);

  bool rising() const { return rising_; }
  // The game's pause holds the climb; the end of a pause must not let the zombie loose before it is out.
  void Pause() {}
  void Resume();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void Stand();
  void Hold() const;
  void HoldBar(bool held) const;

  Asset<AnimationClip> climb;
  std::vector<Asset<AudioClip>> sounds;
  Ref<Object> dust;       // shown at the start, for its burst
  float riseTime = 1.3f;  // seconds
  float age = 0;
  bool rising_ = false;
  bool wasNotMoving = false;
};

}  // namespace rb
