/*
 * Gives the player one of two dialogs at a touch and shows a marker while there is news to hear.
 * The choice rests on three saved flags: whether the farmer is saved, and whether each of the
 * guard's dialogs has been shown. While the farmer is not saved, the guard also listens to the
 * farm quest, whose event brings the marker back.
 */
#include "world/camp/guard.h"

#include "core/hub/hub_dialogs.h"
#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "services/analytics/city_analytics.h"
#include "world/farm/farm_quest.h"

namespace rb {
namespace {

bool FarmerSaved() { return PrefArrays::GetBool("FarmerSavedDialogShown"); }
bool SavedDialogShown() { return PrefArrays::GetBool("GuardsFarmerSavedDialogShown"); }
bool NotSavedDialogShown() { return PrefArrays::GetBool("GuardsFarmerNotSavedDialogShown"); }

}  // namespace

void Guard::Describe(Schema<Guard>& type) {
  type.Field("guardDialogNotificator", &Guard::guardDialogNotificator)
      .Operation("ShowDialogNotificator", &Guard::ShowDialogNotificator);
}

void Guard::OnCreate() { audioSource = Get<AudioSource>(); }

void Guard::OnStart() {
  // Each state of the farmer has its own flag. Once the first dialog is shown the marker stays
  // off, and it returns when the farmer is saved, until the second is shown.
  const bool hasNews = FarmerSaved() ? !SavedDialogShown() : !NotSavedDialogShown();
  guardDialogNotificator->SetActive(hasNews);
  if (!FarmerSaved() && FarmQuest::Instance) {
    FarmQuest::Instance->farmerSavedDialogShown.Add(this, &Guard::ShowDialogNotificator);
  }
}

void Guard::ShowDialogNotificator() {
  guardDialogNotificator->Show();
  // Safe inside the event's own call, which runs a copy of its list.
  if (FarmQuest::Instance) FarmQuest::Instance->farmerSavedDialogShown.Remove(this);
}

void Guard::Touched() {
  mapManager& hub = *mapManager::Instance;
  // This must be read before the flags are set below: the sound belongs to the first talk, before
  // either dialog has been shown.
  if (!SavedDialogShown() && !NotSavedDialogShown()) audioSource->Play();
  // He lets through whoever Hob sent, at every visit, so that the quest never waits on a word already said.
  if (FarmerSaved()) ReachWaypointOf(*this);
  if (FarmerSaved() && !SavedDialogShown()) {
    PrefArrays::SetBool("GuardsFarmerSavedDialogShown", true);
    hub.dialogs->Dialog_Guards_Farmer_Saved();
    guardDialogNotificator->Hide();
    hub.analytics->_Firebase_Survivors_Guards_Saved();
  } else if (!FarmerSaved() && !NotSavedDialogShown()) {
    PrefArrays::SetBool("GuardsFarmerNotSavedDialogShown", true);
    hub.dialogs->Dialog_Guards_Farmer_Not_Saved();
    guardDialogNotificator->Hide();
    hub.analytics->_Firebase_Survivors_Guards_NotSaved();
  }
}

}  // namespace rb
