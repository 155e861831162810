#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace rb {

class AudioSource;

// Logs how many active objects each layer has, and which of the game's own layers have none.
class CheckUnusedLayers : public Component {
 private:
  void OnStart() override;
};

// Logs what is playing whenever the key A is let go.
class PlayingList : public Component {
 private:
  void OnStart() override;
  void OnFrame() override;

  std::vector<Ref<AudioSource>> sources;
};

// Logs the city hub's mode in every frame, from its own scene to the end of the run.
class testUpdate : public Component {
 public:
  static inline Ref<testUpdate> instance;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace rb
