#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

// Lays out every effect in a row along x, and behind them every model, a row for each folder. Its camera tours them.
class Gallery : public Component {
 public:
  static void Describe(Schema<Gallery>& type);

 private:
  struct Stop {
    Vec3 centre;
    float radius;
  };

  void OnStart() override;
  void OnFrame() override;
  void LayOutEffects();
  void LayOutModels();
  void ReplayEffects();

  Ref<Object> camera;
  float secondsPerStop = 1.5f;

  Ref<Object> effects;
  std::vector<Stop> tour;
};

}  // namespace rb
