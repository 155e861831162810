#include "enemies/spawning/respawner.h"

#include "platform/scene/schema.h"

namespace rb {

void Respawner::Describe(Schema<Respawner>& type) {
  type.Operation("UpdateZombiesActiveStatus", &Respawner::UpdateZombiesActiveStatus);
}

void Respawner::OnCreate() { Instance = this; }

void Respawner::UpdateZombiesActiveStatus() {}    // TODO(#6)
void Respawner::Respawn(Object&) {}               // TODO(#6)
void Respawner::AddBotToEnabler(Object&) {}       // TODO(#6)
void Respawner::RemoveBotFromEnabler(Object&) {}  // TODO(#6)
void Respawner::RemoveAllBotsFromEnabler() {}     // TODO(#6)

}  // namespace rb
