/*
 * Passes the cancel to each listed zone; a zone with no dose pending ignores it, so none is
 * checked here.
 */
#include "core/hazards/radiation_canceler.h"

#include "core/hazards/radiation_damage.h"
#include "platform/scene/schema.h"

namespace rb {

void radiationCanceler::Describe(Schema<radiationCanceler>& type) { type.Field("zones", &radiationCanceler::zones); }

void radiationCanceler::Cancel_All_Radiation() {
  for (const Ref<radiationDamage>& zone : zones) zone->CancelRadiation();
}

}  // namespace rb
