/*
 * Decides at each touch whether the doors open. In a multiplayer match they open at once and the
 * boss is hidden; otherwise the guard's saved flag opens them, and while the farmer is not saved
 * only the locked sound plays.
 */
#include "world/camp/trigger_metro_survivors_doors.h"

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "platform/animation/animator.h"
#include "platform/scene/schema.h"

namespace rb {

void trigger_MetroSurvivors_doors::Describe(Schema<trigger_MetroSurvivors_doors>& type) {
  type.Field("doorAnimator", &trigger_MetroSurvivors_doors::doorAnimator)
      .Field("survivorsBoss", &trigger_MetroSurvivors_doors::survivorsBoss)
      .Operation("OpenDoors", &trigger_MetroSurvivors_doors::OpenDoors);
}

void trigger_MetroSurvivors_doors::Touched() {
  if (mapManager::Instance->isMultiplayerGamplay) {
    survivorsBoss->Hide();
    OpenDoors();
  } else if (PrefArrays::GetBool("GuardsFarmerSavedDialogShown")) {
    OpenDoors();
  } else if (!PrefArrays::GetBool("FarmerSavedDialogShown")) {
    mapManager::Instance->sounds->Audio_TolvyBunkerLocked();
  }
  // A saved farmer but no word with the guard yet: his dialog opens them.
}

void trigger_MetroSurvivors_doors::OpenDoors() {
  // OpenDoors is also an operation that can be called without a touch, so the test for the first
  // opening stands here and not in Touched.
  if (doOnce) return;
  doOnce = true;
  ReachWaypointOf(*this);
  doorAnimator->SetEnabled(true);
  mapManager::Instance->sounds->Audio_TolvyBunkerUnlocked();
}

}  // namespace rb
