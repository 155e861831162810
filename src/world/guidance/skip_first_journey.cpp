/*
 * A saved flag decides whether the button is on offer. ActivateButton raises it and DisableButton
 * lowers it, so an offer not yet taken up survives a restart. Skip ends set "0" through
 * WaypointControllerAK and then withdraws the button in the same way.
 */
#include "world/guidance/skip_first_journey.h"

#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "platform/scene/schema.h"
#include "services/analytics/city_analytics.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/guidance/waypoint_set.h"

namespace rb {
namespace {

constexpr char kOffered[] = "SkipButtonActive";
constexpr char kFirstJourney[] = "0";

}  // namespace

void SkipFirstJourney::Describe(Schema<SkipFirstJourney>& type) {
  type.Operation("ActivateButton", &SkipFirstJourney::ActivateButton)
      .Operation("Skip", &SkipFirstJourney::Skip)
      .Operation("DisableButton", &SkipFirstJourney::DisableButton);
}

void SkipFirstJourney::OnStart() {
  // In a match no quest is registered, so there is nothing to skip.
  const Ref<WaypointSet> journey = WaypointControllerAK::Instance->Set(kFirstJourney);
  // The flag alone is not enough: once the set has been finished by playing it, the button stays
  // hidden even if the flag is still raised.
  object().SetActive(PrefArrays::GetBool(kOffered) && journey && !journey->IsFinished());
}

void SkipFirstJourney::ActivateButton() {
  PrefArrays::SetBool(kOffered, true);
  object().Show();
}

void SkipFirstJourney::Skip() {
  WaypointControllerAK& guidance = *WaypointControllerAK::Instance;
  // The arrow would otherwise point on at a route that is over.
  if (guidance.activeSet == kFirstJourney) guidance.SwitchOffQuestAndDisableWaypointArrow();
  guidance.InitializeFinishedWaypointSet(kFirstJourney);
  // AddSetToFinished redraws only when the id is new to its list; this call redraws in either
  // case.
  guidance.RedrawQuestsOnMap();
  DisableButton();
}

void SkipFirstJourney::DisableButton() {
  mapManager::Instance->analytics->_Firebase_disable_FJ_button();
  object().Hide();
  PrefArrays::SetBool(kOffered, false);
}

}  // namespace rb
