/*
 * Runs the pet showroom and decides which pets follow the player. Two Prefs keys for each pet,
 * unlocked and active, hold the lasting state; Pets_Activator turns them into visible figures and
 * into the petsActive and dogsActive flags that petRotation reads. The panel works on pet_number,
 * with the camera moved in step with it. Code that changes a key must therefore run Pets_Activator
 * before the figures follow, and SelectButton or ON_OFF_Switch before the panel does.
 */
#include "garage/pets/pet_selector.h"

#include "core/hub/hub_hud.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/score/score_manager.h"
#include "garage/achievements/achievement_controller.h"
#include "garage/shop/shop_buttons.h"
#include "garage/shop/short_of_coins.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"
#include "services/social/review_prompt.h"

namespace rb {
namespace {

constexpr int kVideoPet = 1;
constexpr float kSpacing = 4;  // between the display copies, along x

// Feeds dogsActive, without which petRotation sends no dogs at a zombie.
bool IsDog(int pet) { return pet == 2 || pet == 4 || pet == 5 || pet == 7; }

std::string UnlockKey(int pet) { return fmt::format("Pet_{}_Unlocked", pet); }

std::string ActiveKey(int pet) { return fmt::format("Pet_{}_Active", pet); }

bool IsUnlocked(int pet) { return Prefs::Has(UnlockKey(pet)); }

// Needs both keys, so an active key for a locked pet has no effect. The presence of a key counts,
// not its value.
bool IsOut(int pet) { return IsUnlocked(pet) && Prefs::Has(ActiveKey(pet)); }

void MarkOut(int pet) { Prefs::SetString(ActiveKey(pet), fmt::format("p{}a", pet)); }

}  // namespace

void petSelector::Pet::Describe(Schema<Pet>& type) {
  type.Field("name", &Pet::name)
      .Field("price", &Pet::price)
      .Field("follower", &Pet::follower)
      .Field("displayCopy", &Pet::displayCopy);
}

void petSelector::Describe(Schema<petSelector>& type) {
  type.Static("petsActive", petsActive)
      .Static("dogsActive", dogsActive)
      .Shown("pet_number", &petSelector::pet_number)
      .Field("pets", &petSelector::pets)
      .Field("buttons", &petSelector::buttons)
      .Field("pet_name", &petSelector::pet_name)
      .Field("ON_Button", &petSelector::ON_Button)
      .Field("OFF_Button", &petSelector::OFF_Button)
      .Field("icoAttack", &petSelector::icoAttack)
      .Field("awayNote", &petSelector::awayNote)
      .Field("defaultCam", &petSelector::defaultCam)
      .Field("petCamObj", &petSelector::petCamObj)
      .Field("petCam", &petSelector::petCam)
      .Optional("unlockAllPetsAchievementController", &petSelector::unlockAllPetsAchievementController)
      .Operation("Pets_Activator", &petSelector::Pets_Activator)
      .Operation("Arrow_Left", &petSelector::Arrow_Left)
      .Operation("Arrow_Right", &petSelector::Arrow_Right)
      .Operation("ON_Button_Activator", &petSelector::ON_Button_Activator)
      .Operation("OFF_Button_Activator", &petSelector::OFF_Button_Activator)
      .Operation("Buy_Button_Pets", &petSelector::Buy_Button_Pets)
      .Operation("Play_Button", &petSelector::Play_Button);
}

void petSelector::OnCreate() {
  Instance = this;
  // SwitchCamera returns to this position, so it is read before any step can move the camera.
  startPetCamPos = petCam->position();
}

void petSelector::OnStart() {
  if (mapManager::Instance->isMultiplayerGamplay) return DisableAllPetObjects();
  leftRightButtonHandler();
  Pets_Activator();
  buttons->RC_Check_Settings();
}

void petSelector::DisableAllPetObjects() {
  for (const Pet& pet : pets) {
    pet.follower->Hide();
    pet.displayCopy->Hide();
  }
  petsActive = dogsActive = false;
}

// Shows each pet in one place, as follower or as display copy. The flags are rebuilt from false,
// so that a pet called back no longer counts.
void petSelector::Pets_Activator() {
  petsActive = dogsActive = false;
  for (int pet = 1; pet <= kCount; ++pet) {
    const bool out = IsOut(pet);
    pets[pet - 1].follower->SetActive(out);
    pets[pet - 1].displayCopy->SetActive(!out);
    petsActive |= out;
    dogsActive |= out && IsDog(pet);
  }
}

void petSelector::Pets_Firebase_Check() {
  for (int pet = 1; pet <= kCount; ++pet) {
    // Reports the lowest numbered pet that is out, and no others.
    if (IsOut(pet)) return mapManager::Instance->analytics->Firebase_Pet_Activated(pet);
  }
}

bool petSelector::CheckIfAllPetsAreUnlocked() {
  for (int pet = 1; pet <= kCount; ++pet) {
    if (!IsUnlocked(pet)) return false;
  }
  return true;
}

// Goes by the saved keys, so it works whether the last pet came from coins, a video or a random
// offer.
void petSelector::CheckAllPetsAchievement() {
  if (unlockAllPetsAchievementController && CheckIfAllPetsAreUnlocked())
    unlockAllPetsAchievementController->Complete(true, false);
}

void petSelector::SwitchCamera(bool showroom) {
  defaultCam->SetActive(!showroom);
  petCamObj->SetActive(showroom);
  // Position and number are reset together, because Step moves the camera by an offset and would
  // carry any mismatch along.
  petCam->SetPosition(startPetCamPos);
  pet_number = 1;
  leftRightButtonHandler();
}

void petSelector::Step(int by) {
  ShortOfCoins::Dismiss();
  // Checked before the number changes, so that onShow stays in range. Stepping from 3 to 4 moves
  // the camera 4 units; pet 7 lies 24 units from the start, and a further step right does nothing.
  if (pet_number + by < 1 || pet_number + by > kCount) return;
  pet_number += by;
  leftRightButtonHandler();
  SelectButton();
  petCam->Move(kRight * (kSpacing * static_cast<float>(by)));
}

void petSelector::leftRightButtonHandler() {
  buttons->ShowArrows(pet_number > 1, pet_number != kCount);
  icoAttack->SetActive(IsDog(pet_number));
}

// A locked pet shows neither button. The note goes by the display copy itself rather than the
// keys, so a pet just bought, still on its cushion, has no note.
void petSelector::ON_OFF_Switch() {
  ON_Button->SetActive(IsOut(pet_number));
  OFF_Button->SetActive(IsUnlocked(pet_number) && !IsOut(pet_number));
  awayNote->SetActive(!onShow().displayCopy->activeSelf());
}

void petSelector::SelectButton() {
  ON_OFF_Switch();
  if (IsUnlocked(pet_number)) {
    buttons->OfferToSelect();
  } else {
    buttons->OfferToBuy(onShow().price, pet_number == kVideoPet);
  }
  pet_name->SetText(onShow().name);
  mapManager::Instance->hud->InvokeCamerChangeEvent();
}

void petSelector::SendOut(bool out) {
  // The key changes first because Pets_Activator reads it, and the buttons come last because the
  // note depends on the display copy just switched.
  out ? MarkOut(pet_number) : Prefs::Delete(ActiveKey(pet_number));
  Pets_Activator();
  ON_OFF_Switch();
}

// It stays on show until the panel closes.
void petSelector::Grant(int pet) {
  Prefs::SetString(UnlockKey(pet), fmt::format("p{}u", pet));
  // The pet counts as out from now on, but its figure changes places at the next Pets_Activator,
  // which Play_Button runs.
  MarkOut(pet);
  mapManager::Instance->sounds->AudioMap_Unlock();
  mapManager::Instance->analytics->Firebase_Pet_unlocked(pet);
}

void petSelector::Buy_Button_Pets() {
  if (ShopButtons::CanAfford(onShow().price)) {
    Grant(pet_number);
    // Follows Grant, so that the panel offers the pet for selection instead of for sale.
    SelectButton();
    ScoreManager::Instance->Spend(onShow().price);
    mapManager::Instance->review->Rate_Open_Native();
  } else {
    mapManager::Instance->sounds->AudioMap_Error();
    ShortOfCoins::Tell(onShow().price);
  }
  CheckAllPetsAchievement();
}

void petSelector::UpdateAfterRewardedVideo() {
  // Not every video unlocks the pet: CountVideo decides. The panel is refreshed either way, for
  // whichever pet is on show.
  if (buttons->CountVideo()) Grant(kVideoPet);
  CheckAllPetsAchievement();
  SelectButton();
}

void petSelector::Play_Button() {
  Pets_Activator();
  mapManager::Instance->panels->Exit_PetSelect_Panel();
}

}  // namespace rb
