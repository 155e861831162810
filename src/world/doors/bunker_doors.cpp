/*
 * Opens three kinds of door: two bunker doors that need a key, and a garage door that follows
 * whoever comes and goes. The bunker doors keep their state in Prefs, one entry for the key found
 * and one for the door unlocked, so OnStart can open them again in a later session. A touch
 * compares the two entries and unlocks the door or sounds it as locked. The garage door saves
 * nothing and lives by a single flag.
 */
#include "world/doors/bunker_doors.h"

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"

namespace rb {
namespace {

mapManager& Hub() { return *mapManager::Instance; }

}  // namespace

void enterBunkerTolvy::Describe(Schema<enterBunkerTolvy>& type) {
  type.Field("doorAnimator", &enterBunkerTolvy::doorAnimator)
      .Field("locked", &enterBunkerTolvy::locked)
      .Operation("OpenBunker_Firsttime", &enterBunkerTolvy::OpenBunker_Firsttime);
}

void enterBunkerTolvy::OnStart() {
  // A door opened in an earlier session gets its animator back without the sound or the waypoint
  // of the first time.
  if (!Hub().isMultiplayerGamplay && Prefs::Has("Tolvy_Bunker_Unlocked") && Prefs::Has("Key_TolvyBunker_Found")) {
    doorAnimator->SetEnabled(true);
  }
}

void enterBunkerTolvy::Touched() {
  if (Hub().isMultiplayerGamplay) return;
  const bool key = Prefs::Has("Key_TolvyBunker_Found"), unlocked = Prefs::Has("Tolvy_Bunker_Unlocked");
  if (!key && !unlocked) {
    Hub().sounds->Audio_TolvyBunkerLocked();
    locked.Fire();
  } else if (key && !unlocked) {
    // With the door already unlocked neither branch runs, so later touches do nothing.
    OpenBunker_Firsttime();
  }
}

void enterBunkerTolvy::OpenBunker_Firsttime() {
  ReachWaypointOf(*this);
  doorAnimator->SetEnabled(true);
  Hub().sounds->Audio_TolvyBunkerUnlocked();
  // Only the presence of this entry is tested here, not its text.
  Prefs::SetString("Tolvy_Bunker_Unlocked", "tbunl");
}

void trigger_openbunkerdoors::Describe(Schema<trigger_openbunkerdoors>& type) {
  type.Field("animDoors", &trigger_openbunkerdoors::animDoors).Field("szaryObj", &trigger_openbunkerdoors::szaryObj);
}

bool trigger_openbunkerdoors::open() {
  return (Prefs::Has("BunkerInteriorDoors_Unlocked") && Prefs::Has("Key_bunker_Found")) || Hub().isMultiplayerGamplay;
}

void trigger_openbunkerdoors::OnStart() {
  if (!open()) return;
  animDoors->SetEnabled(true);
  // Starts the clip at its end, so the doors do not swing on loading.
  animDoors->Play("bunker_doors", 1);
  szaryObj->Hide();
}

void trigger_openbunkerdoors::OnEnable() {
  // Coming back in: they stand open at once, without swinging again.
  if (open() && animDoors->running()) animDoors->Play("bunker_doors", 1);
}

void trigger_openbunkerdoors::Touched() {
  const bool key = Prefs::Has("Key_bunker_Found"), unlocked = Prefs::Has("BunkerInteriorDoors_Unlocked");
  if (!unlocked && key && !doOnce) {
    doOnce = true;
    animDoors->SetEnabled(true);
    szaryObj->Hide();
    Hub().sounds->Audio_TolvyBunkerUnlocked();
    Prefs::SetString("BunkerInteriorDoors_Unlocked", "buidou");
  } else if (!unlocked && !key) {
    Hub().sounds->Audio_TolvyBunkerLocked();
  }
}

void garazOpener::Describe(Schema<garazOpener>& type) { type.Field("anim", &garazOpener::anim); }

void garazOpener::OnStart() { asource = Get<AudioSource>(); }

void garazOpener::OnTriggerEnter(Collider& other) {
  const std::string_view tag = other.object().tag();
  // While the door is open a second arrival is ignored, so neither the clip nor the sound starts
  // over.
  if (doonce || (tag != tags::kCar && tag != tags::kPlayer)) return;
  asource->Stop();
  asource->Play();
  anim->Play("garaz_doors");
  doonce = true;
}

void garazOpener::OnTriggerExit(Collider& other) {
  const std::string_view tag = other.object().tag();
  if (!doonce || (tag != tags::kCar && tag != tags::kPlayer)) return;
  // One source serves both directions, so the opening sound is cut off before the closing one
  // starts.
  asource->Stop();
  asource->Play();
  anim->Play("garaz_doors_close");
  doonce = false;
}

}  // namespace rb
