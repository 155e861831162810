#pragma once

#include "platform/scene/component.h"

namespace rb {

class Text;

// Shows the mean frame rate of the last moment, and a smoothed rate that follows it slowly.
class FPScount : public Component {
 public:
  static void Describe(Schema<FPScount>& type);

 private:
  void OnStart() override;
  void OnFrame() override;

  float updateInterval = 0.5f;  // seconds of game time
  float accum = 0;              // the sum of the frames' rates since the last display
  float frames = 0;
  float timeleft = 0;  // seconds
  float smoothenedFps = 0;
  Ref<Text> _guitext;
  Ref<Text> _guitext_smooth;
};

}  // namespace rb
