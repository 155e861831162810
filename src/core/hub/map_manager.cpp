#include "core/hub/map_manager.h"

#include "core/hub/hub_controls.h"
#include "core/hub/hub_death.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_offers.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "platform/scene/schema.h"

namespace rb {

void mapManager::Describe(Schema<mapManager>& type) {
  type.Static("isShootingEnabled", isShootingEnabled)
      .Static("isShootingCarEnabled", isShootingCarEnabled)
      .Shown("isDemolishionGamplay", &mapManager::isDemolishionGamplay)
      .Shown("isCityGamplay", &mapManager::isCityGamplay)
      .Shown("isMultiplayerGamplay", &mapManager::isMultiplayerGamplay)
      .Shown("isMultiplayerCoOp", &mapManager::isMultiplayerCoOp)
      .Shown("invertAxis", &mapManager::invertAxis)
      .Shown("saveMePrice", &mapManager::saveMePrice)
      .Shown("fastTravelPrice", &mapManager::fastTravelPrice)
      .Shown("defaultCameraFarPlane", &mapManager::defaultCameraFarPlane)
      .Field("meanDestinationUpdateInterval", &mapManager::meanDestinationUpdateInterval)
      .Field("destinationUpdateDeviation", &mapManager::destinationUpdateDeviation)
      .Field("minimumPositionChangeToRecalcPath", &mapManager::minimumPositionChangeToRecalcPath)
      .Optional("playerTransformPos", &mapManager::playerTransformPos)
      .Operation("LoadScene_SameScene", &mapManager::LoadScene_SameScene);
}

void mapManager::OnCreate() {
  Instance = this;
  pause = Get<HubPause>();
  hud = Get<HubHud>();
  controls = Get<HubControls>();
  death = Get<HubDeath>();
  offers = Get<HubOffers>();
  dialogs = Get<HubDialogs>();
  sounds = Get<HubSounds>();
  panels = Get<HubPanels>();
  matchDialogs = Get<HubMatchDialogs>();
}

void mapManager::LoadScene_SameScene() {}  // TODO(#4)

}  // namespace rb
