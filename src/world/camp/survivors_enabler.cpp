#include "world/camp/survivors_enabler.h"

#include "platform/scene/schema.h"

namespace rb {

void SurvivorsEnabler::Describe(Schema<SurvivorsEnabler>& type) {
  type.Operation("EnableSurvivors", &SurvivorsEnabler::EnableSurvivors)
      .Operation("DisableSurvivors", &SurvivorsEnabler::DisableSurvivors);
}

void SurvivorsEnabler::OnCreate() { Instance = this; }

void SurvivorsEnabler::EnableSurvivors() {}   // TODO(#9)
void SurvivorsEnabler::DisableSurvivors() {}  // TODO(#9)

}  // namespace rb
