#pragma once

#include "platform/scene/object.h"

namespace rb {

// One thing that a video can earn in the city.
struct CityReward {
  const char* name;
  bool (*isOpen)();
  void (*grant)();
  const char* event;  // null where the grant logs its own
};

// The one that a video ending now would earn; null when there is none.
const CityReward* OpenCityReward();

// An open panel would take the reward of a random offer's video for itself.
bool OpenPanelOutranksRandomOffer();

// Grants what a watched video has earned. The open panel decides, never the placement.
void GrantRewardOfOpenPanel();

inline bool IsShown(const Object* panel) { return panel && panel->active(); }

}  // namespace rb
