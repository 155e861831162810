#include "core/hazards/radiation_canceler.h"

#include "platform/scene/schema.h"

namespace rb {

void radiationCanceler::Describe(Schema<radiationCanceler>& type) {
  type.Operation("Cancel_All_Radiation", &radiationCanceler::Cancel_All_Radiation);
}

void radiationCanceler::OnCreate() { Instance = this; }

void radiationCanceler::Cancel_All_Radiation() {}  // TODO(#4)

}  // namespace rb
