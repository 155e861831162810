/*
 * Registers StorageSystem, the system from which Prefs gets its values.
 */
#include "platform/modules.h"
#include "platform/scene/registry.h"
#include "platform/storage/storage_system.h"

namespace rb {

void InstallStorage(Registry& registry) { registry.AddSystem<StorageSystem>(); }

}  // namespace rb
