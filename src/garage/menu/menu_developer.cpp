/*
 * Backs a developer panel whose operations write straight into the saved values that the rest of
 * the game reads, so their effects outlast the session. At start the button to the panel is shown
 * or hidden by a setting.
 */
#include "garage/menu/menu_developer.h"

#include "core/score/score_manager.h"
#include "core/weapons/weapon_table.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "services/config/remote_keys.h"

namespace rb {
namespace {

constexpr int kCoinGift = 8000;

}  // namespace

void MenuDeveloper::Describe(Schema<MenuDeveloper>& type) {
  type.Field("developerButton", &MenuDeveloper::developerButton)
      .Operation("GiveMeMinutes", &MenuDeveloper::GiveMeMinutes)
      .Operation("GiveMe60Minutes", &MenuDeveloper::GiveMe60Minutes)
      .Operation("DelAllPrefs", &MenuDeveloper::DelAllPrefs)
      .Operation("give_coins", &MenuDeveloper::give_coins)
      .Operation("give_demolition", &MenuDeveloper::give_demolition)
      .Operation("give_dailyreward", &MenuDeveloper::give_dailyreward)
      .Operation("reset_ammo", &MenuDeveloper::reset_ammo)
      .Operation("Simulate_RC_AskTutorial", &MenuDeveloper::Simulate_RC_AskTutorial);
}

// This hides just the button; the operations stay bound whatever the setting says.
void MenuDeveloper::OnStart() { developerButton->SetActive(Settings::Flag("developer.panel")); }

// Both time shortcuts overwrite the stored value and do not add to it, so pressing twice still
// leaves 120 here, or 60 below.
void MenuDeveloper::GiveMeMinutes() { Prefs::SetInt("Time_InGame", 120); }

void MenuDeveloper::GiveMe60Minutes() { Prefs::SetInt("Time_InGame", 60); }

void MenuDeveloper::DelAllPrefs() { Prefs::DeleteAll(); }

// Coins go through the score manager, which must exist by then, and not through Prefs as the other
// gifts do.
void MenuDeveloper::give_coins() { ScoreManager::Instance->Earn(kCoinGift); }

void MenuDeveloper::give_demolition() { Prefs::SetString("KilledZombiesForDemolition", "kzfd"); }

void MenuDeveloper::give_dailyreward() { Prefs::SetString("RCONF_DAILY_REWARD_ON", "rcdareon"); }

void MenuDeveloper::reset_ammo() {
  // Weapons that use no ammo are passed over, so their key is not written.
  for (const weapons::Spec& weapon : weapons::All()) {
    if (weapon.usesAmmo()) Prefs::SetInt(weapon.ammoKey, 0);
  }
}

void MenuDeveloper::Simulate_RC_AskTutorial() { SkipOpeningAndAskForTutorial(); }

}  // namespace rb
