#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace rb {

class AudioSource;
class Image;
class Text;

// The HUD's warning for a burning car: how many ordinary hits it has left.
class BlinkingDamage : public Component {
 public:
  static void Describe(Schema<BlinkingDamage>& type);
  static inline Ref<BlinkingDamage> Instance;

  void SetHitPoints(float currentHitPoints, float hitPoints);
  void CheckIfCarHitPointsCounterShoudBlink(float currentHitPoints, float hitPoints, std::string_view carName);
  void CancelBlinkCarHitPoints();

 private:
  void OnCreate() override { Instance = this; }
  void BlinkCarHitPoints();

  Ref<Image> brokenCarLabel;
  Ref<Text> brokenCarHitsLeftCounter;
  Ref<AudioSource> audioSource;
  float startDelay = 0.5f;  // seconds
  float interval = 1;       // seconds
  bool isBlinking = false;
};

}  // namespace rb
