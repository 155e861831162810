/*
 * Counts the hits on the glass and at the last one breaks it, saves that and lets the boss out,
 * while a separate trigger explains the glass to the player. Both read the same mark at the start,
 * so a scene loaded after the break shows neither the glass nor the hint.
 */
#include "world/hospital/hospital_glass.h"

#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"

namespace rb {

void hospital_glass::Describe(Schema<hospital_glass>& type) {
  type.Field("glass", &hospital_glass::glass)
      .Field("mad_scientist", &hospital_glass::mad_scientist)
      .Operation("CountShootsOnGlass", &hospital_glass::CountShootsOnGlass);
}

void hospital_glass::OnStart() {
  if (Prefs::Has("Hospital_Glass_Broken")) glass->Hide();
  if (Prefs::Has("Scientist_Killed") || mapManager::Instance->isMultiplayerGamplay) mad_scientist->Hide();
}

void hospital_glass::CountShootsOnGlass() {
  mapManager& hub = *mapManager::Instance;
  ++countShoot;
  // Testing for equality makes each stage happen once: hit 10 cracks the glass, hit 20 breaks it,
  // and the hits between or after only raise the count.
  if (countShoot == kCrackHits) {
    hub.sounds->Audio_HospitalGlassSmallBroke();
  } else if (countShoot == kBreakHits) {
    Prefs::SetString("Hospital_Glass_Broken", "hoglbr");
    glass->Hide();
    hub.sounds->Audio_HospitalGlassBroken();
    hub.analytics->_Firebase_hospital_glassbroken();
    hub.dialogs->Release_Boss_At_End();
    ReachWaypointOf(*this);
  }
}

void triggerInfoAboutGlass::Describe(Schema<triggerInfoAboutGlass>& type) {
  type.Field("thisObj", &triggerInfoAboutGlass::thisObj);
}

void triggerInfoAboutGlass::OnStart() {
  if (Prefs::Has("Hospital_Glass_Broken")) thisObj->Hide();
}

void triggerInfoAboutGlass::Touched() {
  // The mark is read again here because the glass may have been broken since OnStart ran.
  if (doOnce || Prefs::Has("Hospital_Glass_Broken")) return;
  doOnce = true;
  mapManager::Instance->dialogs->Dialog_GlassInfo();
}

}  // namespace rb
