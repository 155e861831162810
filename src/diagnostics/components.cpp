#include "diagnostics/components.h"

#include "diagnostics/gallery.h"
#include "platform/scene/registry.h"

namespace rb {

void RegisterDiagnostics(Registry& registry) {
  // One line for each type.
  registry.Add<Gallery>("Gallery");
}

}  // namespace rb
