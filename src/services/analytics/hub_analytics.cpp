/*
 * Turns calls from scene objects into named events through LogEvent, which drops them until the
 * service has started. The desert variant inherits these events and hands itself to the scene's
 * Manager on creation, so that code there can reach it.
 */
#include "services/analytics/hub_analytics.h"

#include "platform/scene/schema.h"
#include "vehicles/demolition/manager.h"

namespace rb {

void HubAnalytics::Describe(Schema<HubAnalytics>& type) {
  type.Operation("Firebase_Anzu_Tag", &HubAnalytics::Firebase_Anzu_Tag)
      .Operation("Activation_Event_Anzu_AB_Test", &HubAnalytics::Activation_Event_Anzu_AB_Test);
}

void HubAnalytics::Firebase_Anzu_Tag(const std::string& anzu_tag) { LogEvent("anzu_" + anzu_tag); }

void HubAnalytics::Activation_Event_Anzu_AB_Test() {
  // The counter passes at 0 and 1 and then stays at 2. It also rises when LogEvent drops the
  // event, so an early call uses up one of the two.
  if (activ_anzu_event_cooldown > 1) return;
  ++activ_anzu_event_cooldown;
  LogEvent("activation_event_anzu_prod");
}

void DesertAnalytics::Describe(Schema<DesertAnalytics>& type) { type.Base<HubAnalytics>(); }

void DesertAnalytics::OnCreate() { Get<Manager>()->analytics = this; }

}  // namespace rb
