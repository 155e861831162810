#include "world/interiors/respawner_manager.h"

#include "platform/scene/schema.h"

namespace rb {

void respawnerManager::Describe(Schema<respawnerManager>& type) {
  type.Operation("Respawner_ON", &respawnerManager::Respawner_ON)
      .Operation("Respawner_OFF", &respawnerManager::Respawner_OFF);
}

void respawnerManager::OnCreate() { Instance = this; }

void respawnerManager::Respawner_ON() {}   // TODO(#9)
void respawnerManager::Respawner_OFF() {}  // TODO(#9)

}  // namespace rb
