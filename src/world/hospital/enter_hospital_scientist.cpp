/*
 * Keeps the hospital door in step with two marks in Prefs, one for the key and one for the opened
 * door. OnStart takes the door away when the marks allow it, and Touched chooses between a locked
 * door, the first opening and a later visit. RemoveDoor only switches components off, so the mark
 * that OpenHospitalDoor_Firsttime writes is what keeps the door open in the next scene.
 */
#include "world/hospital/enter_hospital_scientist.h"

#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/drawable.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"
#include "world/sound/music_manager.h"

namespace rb {
namespace {

bool HasKey() { return Prefs::Has("Key_Hospital_Found"); }
bool Unlocked() { return Prefs::Has("Hospital_Door_Unlocked"); }

}  // namespace

void enterHospitalScientist::Describe(Schema<enterHospitalScientist>& type) {
  type.Field("doorRenderer", &enterHospitalScientist::doorRenderer)
      .Field("greyRenderer", &enterHospitalScientist::greyRenderer)
      .Field("_Boxcol", &enterHospitalScientist::_Boxcol)
      .Operation("OpenHospitalDoor_Firsttime", &enterHospitalScientist::OpenHospitalDoor_Firsttime)
      .Operation("MusicStartAgain", &enterHospitalScientist::MusicStartAgain);
}

void enterHospitalScientist::OnStart() {
  // In a match the door's own marks are not read: the scientist's death alone decides. Outside a
  // match both marks are needed.
  const bool open =
      mapManager::Instance->isMultiplayerGamplay ? Prefs::Has("Scientist_Killed") : Unlocked() && HasKey();
  if (open) RemoveDoor();
}

void enterHospitalScientist::RemoveDoor() {
  doorRenderer->SetEnabled(false);
  greyRenderer->SetEnabled(false);
  _Boxcol->SetEnabled(false);
}

void enterHospitalScientist::Touched() {
  mapManager& hub = *mapManager::Instance;
  if (hub.isMultiplayerGamplay) return;
  // The marks are read afresh at each touch, so the opening branch runs once: it writes the door's
  // mark, and the next touch falls to the last branch.
  if (!HasKey() && !Unlocked()) {
    hub.sounds->Audio_HospitalDoorLocked();
    hub.analytics->_Firebase_hospital_doorlocked();
  } else if (HasKey() && !Unlocked()) {
    OpenHospitalDoor_Firsttime();
    hub.analytics->_Firebase_hospital_dooropened();
  } else if (HasKey()) {
    ReachWaypointOf(*this);
    if (!doOnce) {
      MusicStartAgain();
      doOnce = true;
    }
    // The reminder fits only the time between finding the acid gun and breaking the glass.
    if (!doOnceGlassPopup && Prefs::Has("AcidGun") && !Prefs::Has("Hospital_Glass_Broken")) {
      hub.dialogs->Dialog_GlassInfo_Reminder();
      doOnceGlassPopup = true;
    }
  }
}

void enterHospitalScientist::OpenHospitalDoor_Firsttime() {
  ReachWaypointOf(*this);
  RemoveDoor();
  MusicStartAgain();
  Prefs::SetString("Hospital_Door_Unlocked", "hdunl");
  mapManager::Instance->dialogs->Dialog_ScientistFound();
}

void enterHospitalScientist::MusicStartAgain() { musicManager::Instance->Audio_Music_UnlockedHospital(); }

}  // namespace rb
