/*
 * Plays the scares that wait in houses for the player's touch. The burning man goes from Touched
 * to StartAction, which lets Stage place him and schedules Burnt; Burnt saves the mark and
 * schedules the coin. Both houses share this path and differ only in what fright() and Stage()
 * supply. The laugh and the scream save nothing, so they can be heard again in another scene.
 */
#include "world/houses/story_houses.h"

#include <utility>

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

constexpr float kCoinDelay = 3;  // seconds after he is gone

}  // namespace

void trigger_umarlak_house::Describe(Schema<trigger_umarlak_house>& type) {
  type.Field("triggerMainObj", &trigger_umarlak_house::triggerMainObj)
      .Field("umarlakObj", &trigger_umarlak_house::umarlakObj)
      .Field("ogienObj", &trigger_umarlak_house::ogienObj)
      .Field("deathparticleObj", &trigger_umarlak_house::deathparticleObj)
      .Optional("coinUmarlak", &trigger_umarlak_house::coinUmarlak)
      .Field("asorUmarlak", &trigger_umarlak_house::asorUmarlak)
      .Operation("StartAction", &trigger_umarlak_house::StartAction);
}

void trigger_umarlakWanna_house::Describe(Schema<trigger_umarlakWanna_house>& type) {
  type.Base<trigger_umarlak_house>().Field("umarlakTriggerPos", &trigger_umarlakWanna_house::umarlakTriggerPos);
}

void trigger_umarlak_house::OnStart() {
  if (!Prefs::Has(fright().doneKey)) return;
  umarlakObj->Hide();
  triggerMainObj->Hide();
}

void trigger_umarlak_house::Touched() {
  // The flag covers the seconds in which he burns, when the mark is not yet written and a second
  // touch would start the fright again.
  if (doOnce || Prefs::Has(fright().doneKey)) return;
  doOnce = true;
  StartAction();
}

void trigger_umarlak_house::StartAction() {
  ogienObj->Show();
  asorUmarlak->SetEnabled(true);
  Stage();
  // Delayed calls, not a sequence: he may run from the house, which switches it off, before the fright is over.
  CallAfter("Burn", fright().burnSeconds, &trigger_umarlak_house::Burnt);
}

trigger_umarlak_house::Fright trigger_umarlak_house::fright() const {
  return {"Umarlak_Done", "umdon", &CityAnalytics::_Firebase_umarlak_krzeslo, 3.5f};
}

trigger_umarlak_house::Fright trigger_umarlakWanna_house::fright() const {
  return {"UmarlakWanna_Done", "umwdon", &CityAnalytics::_Firebase_umarlak_wanna, 3.4f};
}

void trigger_umarlakWanna_house::Stage() {
  umarlakObj->SetPose(umarlakTriggerPos->position(), umarlakTriggerPos->rotation());
}

void trigger_umarlak_house::Burnt() {
  const Fright what = fright();
  // Saved only once he has burnt: if the scene ends before this call, the fright can be played
  // again.
  Prefs::SetString(what.doneKey, what.marker);
  ogienObj->Hide();
  deathparticleObj->Show();
  umarlakObj->Hide();
  (mapManager::Instance->analytics->*what.event)();
  // The trigger's object goes last, 3.5 + 3 = 6.5 seconds after the start in the first house. The
  // coin is an optional field, hence the test.
  CallAfter("Coin", kCoinDelay, [this] {
    if (coinUmarlak) coinUmarlak->Show();
    triggerMainObj->Hide();
  });
}

void trigger_house_laugh::Touched() {
  // The exchange sets the flag and returns its old value, so only the first touch gets past this
  // line.
  if (std::exchange(doOnce, true)) return;
  mapManager::Instance->sounds->Audio_ChildLaugh();
}

void trigger_house_scream::Touched() {
  if (std::exchange(doOnce, true)) return;
  mapManager::Instance->sounds->Audio_WomanScream();
}

}  // namespace rb
