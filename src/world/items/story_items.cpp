/*
 * Handles the story's pickups: the battery, the keys, the torch, the acid gun and the quest items.
 * Taking one records the find, in Prefs or with its quest controller, gives the player feedback
 * and removes the item; OnStart reads the same record in later scenes, so that a found item is not
 * offered twice. The battery and the keys share KeyPickup and differ by the KeyFind record that
 * their constructor passes in.
 */
#include "world/items/story_items.h"

#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "garage/achievements/achievement_controller.h"
#include "garage/achievements/achievement_manager.h"
#include "garage/weapons/weapons_selector.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

constexpr float kSpinSpeed = 75;  // degrees a second

mapManager& Hub() { return *mapManager::Instance; }
bool InMatch() { return Hub().isMultiplayerGamplay; }
// Scaling by the frame's time keeps the speed equal at any frame rate: at 75 degrees a second a
// full turn takes 4.8 seconds.
void Spin(Object& item) { item.Rotate(kUp, kSpinSpeed * Time::delta()); }

// KeyPickup recognises the battery by the address of this record, so find_ has to refer to the
// record itself: with a copy, the comparisons in OnStart and OnFrame would never be true.
const KeyFind kBattery{"Batter_Found", "batfo", &CityAnalytics::_Firebase_battery_pickup,
                       [] { Hub().dialogs->Dialog_Battery_Found(); }, false};
const KeyFind kBunkerKey{"Key_bunker_Found", "keybfo", &CityAnalytics::_Firebase_key_bunker, nullptr, true};
const KeyFind kTolvyKey{"Key_TolvyBunker_Found", "keytbf", &CityAnalytics::_Firebase_key_tolvy,
                        [] { Hub().dialogs->Dialog_Key_Bunker_Tolvy_Found(); }, true};
const KeyFind kHospitalKey{"Key_Hospital_Found", "keyhof", &CityAnalytics::_Firebase_key_hospital, nullptr, true};

}  // namespace

// Serves both as the end of a pickup and, from OnStart, as the way to drop an item that is not to
// be offered.
void StoryPickup::Remove() {
  doOnce = true;
  Destroy(*objDestroy);
}

void KeyPickup::Describe(Schema<KeyPickup>& type) {
  type.Field("objDestroy", &KeyPickup::objDestroy).Shown("doOnce", &KeyPickup::doOnce);
}

void triggerPickupBattery::Describe(Schema<triggerPickupBattery>& type) { type.Base<KeyPickup>(); }
void triggerPickupKey_bunker::Describe(Schema<triggerPickupKey_bunker>& type) { type.Base<KeyPickup>(); }
void triggerPickupKey_TolvyBunker::Describe(Schema<triggerPickupKey_TolvyBunker>& type) { type.Base<KeyPickup>(); }
void triggerPickupKey_hospital::Describe(Schema<triggerPickupKey_hospital>& type) { type.Base<KeyPickup>(); }

triggerPickupBattery::triggerPickupBattery() : KeyPickup(kBattery) {}
triggerPickupKey_bunker::triggerPickupKey_bunker() : KeyPickup(kBunkerKey) {}
triggerPickupKey_TolvyBunker::triggerPickupKey_TolvyBunker() : KeyPickup(kTolvyKey) {}
triggerPickupKey_hospital::triggerPickupKey_hospital() : KeyPickup(kHospitalKey) {}

// Keeps the hospital key out of sight until the scientist's headquarters are revealed. For a key
// already found, or in a match, it answers no, and OnStart hides the key by its other two
// conditions.
bool triggerPickupKey_hospital::HiddenYet() const {
  return !InMatch() && !Prefs::Has("Scientist_HQ_Revealed") && !Prefs::Has("Key_Hospital_Found");
}

void KeyPickup::OnStart() {
  // The battery is destroyed outright, while the keys below are only hidden, so their objects
  // remain in the scene and can still be shown later.
  if (&find_ == &kBattery && (Prefs::Has(find_.key) || InMatch())) return Remove();
  if (Prefs::Has(find_.key) || InMatch() || HiddenYet()) objDestroy->Hide();
}

void KeyPickup::OnFrame() {
  // The battery is too heavy to twirl.
  if (&find_ != &kBattery) Spin(object());
}

void KeyPickup::TouchedByPlayer() {
  doOnce = true;
  Prefs::SetString(find_.key, find_.marker);
  // The record decides the feedback: the battery has a dialog and no key sound, the bunker key the
  // sound and no dialog, the Tolvy key both. A null dialog is skipped.
  if (find_.dialog) find_.dialog();
  if (find_.keySound) Hub().sounds->Audio_Key_Found();
  (Hub().analytics->*find_.event)();
  Remove();
}

void triggerPickupTorch::Describe(Schema<triggerPickupTorch>& type) {
  type.Field("torchObj", &triggerPickupTorch::torchObj)
      .Field("torchAchievementController", &triggerPickupTorch::torchAchievementController)
      .Shown("doOnce", &triggerPickupTorch::doOnce);
}

void triggerPickupTorch::OnStart() {
  if (InMatch()) {
    // Every player has a torch in a match, and this one is never offered there.
    Hub().hud->Torch_Button_UI();
    doOnce = true;
    // Only this component is destroyed, not its object: from then on the torch no longer spins
    // here or answers a touch. Returning at once also keeps torchObj from being shown below.
    return DestroyComponent(this);
  }
  if (Prefs::Has("Torch_Found")) {
    object().Hide();
  } else {
    torchObj->Show();
  }
}

void triggerPickupTorch::OnFrame() { Spin(object()); }

void triggerPickupTorch::TouchedByPlayer() {
  doOnce = true;
  Hub().sounds->Audio_Pick_Ammo_Granade();
  Prefs::SetString("Torch_Found", "torf");
  Hub().hud->Torch_Button_UI();
  torchAchievementController->Complete(true, false);
  Hub().analytics->_Firebase_torch_pickup();
  // This type describes torchObj and no objDestroy, so it destroys that object directly and does
  // not go through Remove.
  Destroy(*torchObj);
}

void triggerAcidGun::Describe(Schema<triggerAcidGun>& type) {
  type.Field("objDestroy", &triggerAcidGun::objDestroy)
      .Field("upgradeWatergunToAcidgunAchievementController",
             &triggerAcidGun::upgradeWatergunToAcidgunAchievementController)
      .Shown("doOnce", &triggerAcidGun::doOnce);
}

void triggerAcidGun::OnStart() {
  // The mark is the only condition: unlike the keys and the torch, the gun is not treated
  // differently in a match.
  if (Prefs::Has("AcidGun")) Remove();
}

void triggerAcidGun::OnFrame() { Spin(object()); }

void triggerAcidGun::TouchedByPlayer() {
  doOnce = true;
  Hub().dialogs->Dialog_AcidGun_Found();
  // The hospital door reads this mark too, before it reminds the player of the glass.
  Prefs::SetString("AcidGun", "acdg");
  weaponsSelector::Instance->ChangeWaterToAcid();
  Hub().sounds->Audio_Pickup_Acidgun();
  weaponsSelector::Instance->ActivateAmmoOnMap();
  Remove();
  Hub().analytics->_Firebase_Weapon_Unlocked(10);
  upgradeWatergunToAcidgunAchievementController->Complete(true, false);
}

void TriggerPickupQuest::Describe(Schema<TriggerPickupQuest>& type) {
  type.Field("objDestroy", &TriggerPickupQuest::objDestroy)
      .Field("questController", &TriggerPickupQuest::questController)
      .Field("openAchievementsPanelAfterPickup", &TriggerPickupQuest::openAchievementsPanelAfterPickup)
      .Shown("doOnce", &TriggerPickupQuest::doOnce)
      .Operation("DestroyThisPickup", &TriggerPickupQuest::DestroyThisPickup);
}

void TriggerPickupQuest::OnStart() {
  // Leaving here also means that no handler was added, so there is none to take back.
  if (questController->isDiscovered || !questController->questEnabled) return Remove();
  // The quest may be completed without this item being touched; the pickup then disappears by
  // itself.
  questController->achievementCompleted.Add(this, &TriggerPickupQuest::DestroyThisPickup);
}

void TriggerPickupQuest::OnFrame() { Spin(object()); }

void TriggerPickupQuest::TouchedByPlayer() {
  doOnce = true;
  questController->Discover();
  Hub().sounds->Audio_Pick_Ammo_Granade();
  if (openAchievementsPanelAfterPickup) {
    Hub().panels->OpenAchievementsPanel();
    AchievementManager::Instance->SetScrollBarToTheBottomAndAnimateLastAchievement();
  }
  // Goes through DestroyThisPickup and not Remove, because the handler added in OnStart has to be
  // taken back as well.
  DestroyThisPickup();
}

void TriggerPickupQuest::DestroyThisPickup() {
  // The handler goes before the object, so that the controller, which may outlive the pickup, does
  // not call one that is gone.
  questController->achievementCompleted.Remove(this);
  Remove();
}

}  // namespace rb
