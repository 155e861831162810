#pragma once

#include <string>

#include "platform/scene/component.h"
#include "services/analytics/events.h"

namespace rb {

// The events that the billboards of any scene report to its hub.
class HubAnalytics : public Component {
 public:
  static void Describe(Schema<HubAnalytics>& type);

  void Firebase_Anzu_Tag(const std::string& anzu_tag);
  // Only the first two calls of a visit to the scene can send the event.
  void Activation_Event_Anzu_AB_Test();

 private:
  int activ_anzu_event_cooldown = 0;
};

// The desert hub has no wrappers beyond those.
class DesertAnalytics : public HubAnalytics {
 public:
  static void Describe(Schema<DesertAnalytics>& type);

 private:
  void OnCreate() override;
};

}  // namespace rb
