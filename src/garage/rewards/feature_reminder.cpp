/*
 * On start, saved flags and the launch count pick at most one of two reminders. Both run the same
 * timed sequence, which animates the weapon button with a sound and differs only in the pair of
 * analytics reports passed to it.
 */
#include "garage/rewards/feature_reminder.h"

#include "core/hub/hub_hud.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

constexpr int kFirstAtLaunch = 2, kSecondAtLaunch = 3;
constexpr float kDelay = 1;        // seconds
constexpr float kTimeToHeed = 10;  // seconds

bool HasOpenedWeapons() { return Prefs::Has("WasInWeaponSelect"); }

}  // namespace

void featureReminder::OnStart() {
  if (HasOpenedWeapons() || Prefs::Has("V1.0") || !Prefs::Has("Tutorial_Passed")) return;
  const int launches = Prefs::GetInt("TimesLaunched");
  // A player who first qualifies at launch 5 gets the first reminder here and the second on a
  // later start, since only one branch runs.
  if (launches >= kFirstAtLaunch && !Prefs::Has("Weapon_1stRemind_Done")) {
    // Saved before the sequence starts, so leaving during the delay still uses this reminder up.
    Prefs::SetString("Weapon_1stRemind_Done", "w1rdon");
    Run(Remind(&CityAnalytics::_Firebase_reminder_first_weapon,
               &CityAnalytics::_Firebase_reminder_first_weapon_opened));
  } else if (launches >= kSecondAtLaunch && !Prefs::Has("Weapon_2ndRemind_Done")) {
    Prefs::SetString("Weapon_2ndRemind_Done", "w2rdon");
    Run(Remind(&CityAnalytics::_Firebase_reminder_second_weapon,
               &CityAnalytics::_Firebase_reminder_second_weapon_opened));
  }
}

Sequence featureReminder::Remind(Report shown, Report heeded) {
  co_await Seconds(kDelay);
  Weapon_Reminder();
  std::invoke(shown, *mapManager::Instance->analytics);
  co_await Seconds(kTimeToHeed);
  if (HasOpenedWeapons()) std::invoke(heeded, *mapManager::Instance->analytics);
}

void featureReminder::Weapon_Reminder() {
  mapManager::Instance->hud->Animator_Weaponselect_Enable();
  mapManager::Instance->sounds->AudioMap_PulsingButton();
}

}  // namespace rb
