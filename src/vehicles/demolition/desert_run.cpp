#include "vehicles/demolition/desert_run.h"

#include "platform/scene/schema.h"

namespace rb {

void DesertRun::Describe(Schema<DesertRun>& type) {
  type.Shown("Int_demolition_points", &DesertRun::Int_demolition_points)
      .Optional("secondChancePanel", &DesertRun::secondChancePanel)
      .Operation("AddPoints_Demolishion", &DesertRun::AddPoints_Demolishion)
      .Operation("ContinueDemolition", &DesertRun::ContinueDemolition);
}

void DesertRun::AddPoints_Demolishion() {}  // TODO(#7)
void DesertRun::ContinueDemolition() {}     // TODO(#7)

}  // namespace rb
