/*
 * Shows or hides the one object that holds the street respawner, reached through an Instance set
 * at creation; enterBuilding hides it on entering and shows it again once the player is out.
 */
#include "world/interiors/respawner_manager.h"

#include "platform/scene/schema.h"

namespace rb {

void respawnerManager::Describe(Schema<respawnerManager>& type) {
  type.Field("respawnerObj", &respawnerManager::respawnerObj)
      .Operation("Respawner_ON", &respawnerManager::Respawner_ON)
      .Operation("Respawner_OFF", &respawnerManager::Respawner_OFF);
}

void respawnerManager::OnCreate() { Instance = this; }

void respawnerManager::Respawner_ON() { respawnerObj->Show(); }
void respawnerManager::Respawner_OFF() { respawnerObj->Hide(); }

}  // namespace rb
