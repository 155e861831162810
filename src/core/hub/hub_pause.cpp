#include "core/hub/hub_pause.h"

#include "core/hub/map_manager.h"
#include "platform/scene/schema.h"

namespace rb {

void HubPause::Describe(Schema<HubPause>& type) {
  type.Shown("gamePaused", &HubPause::gamePaused)
      .Operation("Pause", &HubPause::Pause)
      .Operation("Resume", &HubPause::Resume)
      .Operation("pauseMap", &HubPause::pauseMap)
      .Operation("unpauseMap", &HubPause::unpauseMap)
      .Operation("unpauseMap_carselector", &HubPause::unpauseMap_carselector)
      .Operation("restartMap", &HubPause::restartMap)
      .Operation("garageMap", &HubPause::garageMap)
      .Operation("SetPausedSnapshot", &HubPause::SetPausedSnapshot);
}

void HubPause::Pause() {
  if (gamePaused || !mapManager::OnPause.hasHandlers()) return;
  mapManager::OnPause.Fire();
  gamePaused = true;
}

void HubPause::Resume() {
  if (!gamePaused || !mapManager::OnResume.hasHandlers()) return;
  gamePaused = false;
  mapManager::OnResume.Fire();
}

void HubPause::pauseMap() {}                // TODO(#4)
void HubPause::unpauseMap() {}              // TODO(#4)
void HubPause::unpauseMap_carselector() {}  // TODO(#4)
void HubPause::restartMap() {}              // TODO(#4)
void HubPause::garageMap() {}               // TODO(#4)
void HubPause::SetPausedSnapshot(bool) {}   // TODO(#4)

}  // namespace rb
