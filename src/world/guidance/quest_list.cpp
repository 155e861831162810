// The quest list of the map, the change-quest offer and fast travel to the waypoint guided to.
#include <algorithm>
#include <cctype>

#include "core/hub/hub_dialogs.h"
#include "core/hub/map_manager.h"
#include "garage/cars/car_selector.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/body.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/guidance/waypoint_set.h"
#include "world/rides/rides.h"

namespace rb {
namespace {

constexpr float kFirstRowY = -10;  // canvas units, in the list's own scale
constexpr float kRowStep = 30;
constexpr float kStartSeparatorY = 10;
constexpr float kLandingReach = 100;  // from his own target to the ground below or beside it

bool InMatch() { return mapManager::Instance->isMultiplayerGamplay; }

std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void PlaceAt(const Ref<Object>& widget, float y) {
  if (widget) widget->Get<Rect>()->SetY(y);
}

}  // namespace

void WaypointControllerAK::InstantiateQuestsOnMap() {
  for (const Ref<WaypointSet>& set : registrationOrder) {
    Object& row = *Instantiate(mapQuestElement, mapQuestListAnchor.get());
    row.Find("Name")->Get<Text>()->SetText(Upper(set->setName));
    set->mapItem = row;
    set->imageOnMap = row.GetInChildren<Image>(Inactive::kInclude);
    set->buttonOnMap = row.GetInChildren<Button>(Inactive::kInclude);
    set->buttonOnMap->click.Add(this, [this, id = set->setId] { ButtonClicked(id); });
    row.Hide();
  }
}

void WaypointControllerAK::RedrawQuestsOnMap() {
  if (InMatch() || finishedWaypointSets == discoveredWaypointSets) {
    mapQuestListAnchor->Hide();
    return;
  }
  mapQuestListAnchor->Show();
  PlaceAt(mapQuestListAnchor->Find("StartSeparator"), kStartSeparatorY);
  int shown = 0;
  for (const Ref<WaypointSet>& set : registrationOrder) {
    const bool visible = discoveredWaypointSets.contains(set->setId) && !finishedWaypointSets.contains(set->setId);
    if (!set->mapItem) continue;
    set->mapItem->SetActive(visible);
    if (visible) PlaceAt(set->mapItem, kFirstRowY - kRowStep * shown++);
  }
  PlaceAt(mapQuestListAnchor->Find("EndSeparator"), -kRowStep * static_cast<float>(shown));
}

void WaypointControllerAK::SetQuestOnMapAsActive(const std::string& setId) {
  for (const Ref<WaypointSet>& set : registrationOrder) {
    if (set->imageOnMap) {
      set->imageOnMap->SetSprite(set->setId == setId ? questSelectedButtonImage : questNotSelectedButtonImage);
    }
  }
}

void WaypointControllerAK::ButtonClicked(const std::string& setId) {
  if (isMapTargetSet || isMapHintActive || setId != activeSet || !controllerActive) return SetQuest(setId);
  // The quest being followed: a second tap lets it rest.
  SetQuestOnMapAsActive("-1");
  DisableWaypointArrow();
}

void WaypointControllerAK::ChangeQuestOrDisplayDialog(const std::string& setId) {
  const Ref<WaypointSet> set = Set(setId);
  if (!set || set->IsFinished()) return;
  if (setId == activeSet || !controllerActive) return SetQuest(setId);
  AddSetToDiscovered(setId);
  possibleNextQuest = setId;
  mapManager::Instance->dialogs->Dialog_ChangeQuest();
}

void WaypointControllerAK::SetFastTravelBar(const Ref<WaypointAK>& waypoint) {
  if (waypoint && waypoint->fastTravel && controllerActive) {
    DestinationPanelController::Instance->DisplayFastTravelBar();
  } else {
    DisableFastTravelBar();
  }
}

std::optional<Vec3> WaypointControllerAK::FastTravelLanding() const {
  if (!currentWaypoint || !currentWaypoint->fastTravel) return std::nullopt;
  const bool onFoot = carSelector::Instance->isCharacterActive;
  if (!onFoot && !player->parent()) return std::nullopt;
  // The story's waypoints stand where there is room for a car. His own target stands wherever he put it, in a yard a
  // car cannot enter or over a cliff that does not bear him: he lands on the nearest ground he can walk, or drive.
  if (!currentWaypoint->isMapPlayerTarget) return currentWaypoint->position();
  return NavMesh::Of(onFoot ? Walker::kPeople : Walker::kVehicles).Sample(currentWaypoint->position(), kLandingReach);
}

void WaypointControllerAK::FastTravelToCurrentWaypoint() {
  const std::optional<Vec3> landing = FastTravelLanding();
  if (!landing) return;
  // Moved off a ride's holder but still on it, the car would go round far from the train or the plane.
  EndCarRide();
  Object& traveller = carSelector::Instance->isCharacterActive ? *player : *player->parent();
  const Ref<WaypointAK> destination = currentWaypoint;
  traveller.SetPose(*landing, destination->object().rotation());
  if (const Ref<Body> body = traveller.Get<Body>()) body->SetVelocity(Vec3(0));
  // He is there, though his target may stand out of reach above where he lands.
  if (destination->isMapPlayerTarget) destination->MapTargetReached();
}

void WaypointControllerAK::DisableFastTravelBar() { DestinationPanelController::Instance->DisableFastTravelBar(); }

}  // namespace rb
