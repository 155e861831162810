#pragma once

#include "platform/scene/component.h"

namespace rb {

// The list of destinations and the fast-travel bar.
class DestinationPanelController : public Component {
 public:
  static void Describe(Schema<DestinationPanelController>& type);
  static inline Ref<DestinationPanelController> Instance;

  // To be called whenever the player gets into or out of a car, a building or the metro.
  void UpdateChooseDestinationBar();
  void DisplayFastTravelBar();
  void DisableFastTravelBar();
  void CloseRecommendedDestinationPanel(bool sound);
  void FastTravelToCurrentMetroTarget();

  bool fastTravelAddActive = false;  // a fast-travel video is playing
  Ref<Object> currentMetroTarget;

 private:
  void OnCreate() override;
};

}  // namespace rb
