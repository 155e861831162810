#include "enemies/health_bars/health_bar_setup.h"

#include "platform/scene/schema.h"

namespace rb {

void HealthBarSetup::Describe(Schema<HealthBarSetup>&) {}

void HealthBarSetup::SetFillColor(float, float, float, float) {}  // TODO(#6)

}  // namespace rb
