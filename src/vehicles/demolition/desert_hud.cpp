#include "vehicles/demolition/desert_hud.h"

#include "platform/scene/schema.h"

namespace rb {

void DesertHud::Describe(Schema<DesertHud>& type) {
  type.Operation("NOSEnabled", &DesertHud::NOSEnabled).Operation("NOSDisabled", &DesertHud::NOSDisabled);
}

void DesertHud::NOSEnabled() {}   // TODO(#7)
void DesertHud::NOSDisabled() {}  // TODO(#7)

}  // namespace rb
