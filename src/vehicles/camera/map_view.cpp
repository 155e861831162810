/*
 * Swaps the driving view for the map and back. ShowMap does the visible part for both pairs of
 * methods, while MapCam_Switch and MapCamOff also pause or resume the game and keep mapcamSwitch,
 * which mapShown reads. MapCam and MapCam_Off leave that flag alone.
 */
#include "core/hub/hub_panels.h"
#include "core/hub/hub_pause.h"
#include "core/hub/map_manager.h"
#include "platform/audio/mixer.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/car/vehicle_control.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/map/map_pointer.h"
#include "world/map/touch_camera.h"

namespace rb {

void VehicleCamera::ShowMap(bool shown) {
  touchcamera->SetEnabled(shown);
  Cam_Map->SetEnabled(shown);
  // The two cameras are set to opposite states, so the map replaces the driving view instead of
  // drawing along with it.
  Cam_Moto->SetEnabled(!shown);
  Atmosphere::Get().fog = !shown;
  HubPanels& panels = *mapManager::Instance->panels;
  shown ? panels.MapButton_Enabled() : panels.MapButton_Disabled();
  if (shown) VehicleControl::Instance->StopPointEventsWhenCrash();
  touchcamera->UpdateCameraPos();
}

void VehicleCamera::MapCam() { ShowMap(true); }

void VehicleCamera::MapCam_Off() { ShowMap(false); }

// A second call while the map is open closes it. In multiplayer the pause is still requested, but
// the mixer snapshot stays as it is.
void VehicleCamera::MapCam_Switch() {
  if (mapcamSwitch == 1) return MapCamOff();
  mapcamSwitch = 1;
  ShowMap(true);
  mapManager::Instance->pause->Pause();
  if (!mapManager::Instance->isMultiplayerGamplay) Mixer::TransitionTo(MixerSnapshot::kPaused);
}

void VehicleCamera::MapCamOff() {
  mapcamSwitch = 0;
  ShowMap(false);
  mapManager::Instance->pause->Resume();
  if (!mapManager::Instance->isMultiplayerGamplay) Mixer::TransitionTo(MixerSnapshot::kUnpaused);
  if (MapPointer::Instance->isTargetSet) DestinationPanelController::Instance->DisplayFastTravelBar();
}

}  // namespace rb
