/*
 * Opens the pet showroom when the player enters a trigger, and removes the city's pet objects when
 * the scene is a match.
 */
#include "garage/pets/pet_place.h"

#include "core/hub/hub_panels.h"
#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "garage/pets/pet_selector.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "services/analytics/city_analytics.h"
#include "vehicles/car/vehicle_control.h"

namespace rb {

void petPanelTrigger::OnStart() {
  if (mapManager::Instance->isMultiplayerGamplay) Destroy(object().parent());
}

void petPanelTrigger::OnTriggerEnter(Collider& other) {
  // Ignores an entry in the same frame as the last exit.
  if (!other.HasTag(tags::kPlayer) || Time::frame() == lastFrame) return;
  mapManager::Instance->panels->Open_PetSelect_Panel();
  // Puts pet_number back to 1, so it must come before SelectButton fills the panel.
  petSelector::Instance->CamPets_On();
  petSelector::Instance->SelectButton();
  VehicleControl::Instance->StopPointEventsWhenCrash();
  mapManager::Instance->analytics->Firebase_PetPanel_Trigger();
}

void DisablePets::OnStart() {
  if (mapManager::Instance->isMultiplayerGamplay) Destroy(object());
}

}  // namespace rb
