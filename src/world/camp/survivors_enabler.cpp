/*
 * Shows or hides the children of its object on request, all but the one that carries a
 * SurvivorController. A flag remembers the last request, so that a repeated one does nothing.
 */
#include "world/camp/survivors_enabler.h"

#include "platform/scene/schema.h"
#include "world/camp/survivor_controller.h"

namespace rb {

void SurvivorsEnabler::Describe(Schema<SurvivorsEnabler>& type) {
  type.Operation("EnableSurvivors", &SurvivorsEnabler::EnableSurvivors)
      .Operation("DisableSurvivors", &SurvivorsEnabler::DisableSurvivors);
}

void SurvivorsEnabler::OnCreate() { Instance = this; }

void SurvivorsEnabler::EnableSurvivors() {
  if (survivorsEnabled) return;
  survivorsEnabled = true;
  SetMembersShown(true);
}

void SurvivorsEnabler::DisableSurvivors() {
  // The flag starts false, so a call before the first EnableSurvivors changes nothing.
  if (!survivorsEnabled) return;
  survivorsEnabled = false;
  SetMembersShown(false);
}

void SurvivorsEnabler::SetMembersShown(bool shown) {
  // The leader keeps his own place and state.
  for (Object* member : std::vector<Object*>(object().children())) {
    // The loop runs over a copy of the children, so a change to the list cannot upset it.
    if (!member->Get<SurvivorController>()) member->SetActive(shown);
  }
}

}  // namespace rb
