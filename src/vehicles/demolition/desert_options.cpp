#include "vehicles/demolition/desert_options.h"

#include "platform/scene/schema.h"

namespace rb {

void DesertOptions::Describe(Schema<DesertOptions>& type) {
  type.Operation("openOptionsPanel", &DesertOptions::openOptionsPanel)
      .Operation("closeOptionsPanel", &DesertOptions::closeOptionsPanel);
}

void DesertOptions::openOptionsPanel() {}   // TODO(#7)
void DesertOptions::closeOptionsPanel() {}  // TODO(#7)

}  // namespace rb
