/*
 * Offers the player an item for watching a video, on a timer in the city and on request in a
 * match. The city draw picks a kind by weight and then the next unowned entry of its list; the
 * match draw picks at random among the weapons left in the round. Both go through Present, which
 * leaves the offer in currentRandomOffer for UnlockCurrentRandomOffer to grant. A permanent grant
 * is written to Prefs, while a loan is tracked in memory until EndLoans. Offers travel as pointers
 * into the lists, so the lists must not change size once drawing has begun.
 */
#include "garage/offers/random_offers.h"

#include <cctype>

#include "core/hub/hub_offers.h"
#include "core/hub/hub_pause.h"
#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "core/prefs/saved_values.h"
#include "core/weapons/player_shooting.h"
#include "garage/pets/pet_selector.h"
#include "garage/weapons/weapons_selector.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"
#include "services/ads/city_ads.h"
#include "services/ads/reward_dispatch.h"
#include "services/analytics/city_analytics.h"
#include "vehicles/driving.h"
#include "vehicles/guns/car_shooting.h"

namespace rb {
namespace {

constexpr char kOfferCount[] = "NumberOfOffersDuringLast12Hours";
constexpr char kLastOfferTime[] = "LastRandomOfferTime";

// The cast to unsigned char is needed because toupper and tolower are undefined for negative
// values other than EOF, which a plain char may hold.
std::string InCase(std::string text, int (*convert)(int)) {
  for (char& letter : text) letter = static_cast<char>(convert(static_cast<unsigned char>(letter)));
  return text;
}

}  // namespace

void RandomOffers::Offer::Describe(Schema<Offer>& type) {
  type.Field("name", &Offer::name)
      .Field("unlockedString", &Offer::unlockedString)
      .Field("unlockedValue", &Offer::unlockedValue)
      .Field("activeString", &Offer::activeString)
      .Field("activeValue", &Offer::activeValue)
      .Field("methodToCall", &Offer::methodToCall)
      .Field("icon", &Offer::icon);
}

void RandomOffers::Describe(Schema<RandomOffers>& type) {
  type.Field("weaponsList", &RandomOffers::weaponsList)
      .Field("carsList", &RandomOffers::carsList)
      .Field("petsList", &RandomOffers::petsList)
      .Field("weaponProbability", &RandomOffers::weaponProbability)
      .Field("carProbability", &RandomOffers::carProbability)
      .Field("offerName", &RandomOffers::offerName)
      .Field("offerImage", &RandomOffers::offerImage)
      .Optional("multiplayerOfferName", &RandomOffers::multiplayerOfferName)
      .Optional("multiplayerOfferImage", &RandomOffers::multiplayerOfferImage)
      .Shown("petProbability", &RandomOffers::petProbability)
      .Operation("ShowAnOffer", &RandomOffers::ShowAnOffer);
}

void RandomOffers::OnCreate() { Instance = this; }

void RandomOffers::OnStart() {
  if (Prefs::Has("RCONF_RANDOM_OFFER_ENABLED") && !mapManager::Instance->isMultiplayerGamplay) StartCityOffers();
  randomMultiplayerWeaponOfferEnabled = Prefs::Has("RCONF_RANDOM_MULTIPLAYER_WEAPON_OFFER_ENABLED");
}

void RandomOffers::StartCityOffers() {
  randomOfferInterval = MirrorNumber("RCONF_RANDOM_OFFER_INTERVAL", randomOfferInterval);
  randomOfferResetInterval = MirrorNumber("RCONF_RANDOM_OFFER_RESET_INTERVAL", randomOfferResetInterval);
  offersLimit = MirrorNumber("RCONF_RANDOM_OFFER_LIMIT", offersLimit);
  // Without a saved time the elapsed time reads as 0, and the count could not be reset before a
  // first offer had saved one.
  if (!SavedTime(kLastOfferTime)) SaveTime(kLastOfferTime);
  numberOfOffersDuringLast12Hours = Prefs::GetInt(kOfferCount);
  UpdateNumberOfOffersDuringLast12Hours();

  // Each Kind refers to this component's own fields, so the bindings see the weights as they are
  // changed below.
  const auto [weapons, cars, pets] = kinds();
  if (weapons.allOwned()) weaponProbability = 0;
  if (cars.allOwned()) carProbability = 0;
  // Worked out after the other two, so that pets take over the share of a kind that is fully
  // owned. With weights 0.5 and 0.3 pets get 0.2; once all cars are owned they get 0.5.
  petProbability = pets.allOwned() ? 0 : 1 - weaponProbability - carProbability;
  const auto interval = static_cast<float>(randomOfferInterval);
  if (totalProbability() > 0 && interval > 0) CallEvery("ShowAnOffer", interval, interval, &RandomOffers::ShowAnOffer);
}

// The kinds hold references to the lists and weights, so a write to probability through one
// changes the component, even from a const array.
std::array<RandomOffers::Kind, 3> RandomOffers::kinds() {
  return {{{weaponsList, weaponProbability, "CurrentRandomOfferWeapon", "AllWeaponsUnlocked"},
           {carsList, carProbability, "CurrentRandomOfferCar", "AllCarsUnlocked"},
           {petsList, petProbability, "CurrentRandomOfferPet", "AllPetsUnlocked"}}};
}

bool RandomOffers::CheckUnlockedStatus(const std::string& unlockedString) { return Prefs::Has(unlockedString); }

// Reads the verdict saved by an earlier draw, and does not look at the list.
bool RandomOffers::Kind::allOwned() const { return PrefArrays::GetBool(allOwnedKey); }

// Walks the list once from the saved position and wraps round: with 5 entries and a start of 3 it
// tries 3, 4, 0, 1, 2. If 4 is the first unowned, 0 is saved as the next start. The position moves
// on even if the player then declines. Null means that the list is empty or all owned.
const RandomOffers::Offer* RandomOffers::Kind::TakeNext() const {
  const int size = static_cast<int>(list.size());
  int start = Prefs::GetInt(positionKey);
  // A saved position can lie beyond the end if the list has become shorter.
  if (start < 0 || start >= size) start = 0;
  for (int step = 0; step < size; ++step) {
    const int index = (start + step) % size;
    if (CheckUnlockedStatus(list[index].unlockedString)) continue;
    Prefs::SetInt(positionKey, (index + 1) % size);
    return &list[index];
  }
  return nullptr;
}

// The wait runs from the last offer shown, since ShowAnOffer saves the time with each one. By
// default the count returns to 0 after 12 hours without an offer, not 12 hours after the first.
void RandomOffers::UpdateNumberOfOffersDuringLast12Hours() {
  if (SecondsSinceSavedTime(kLastOfferTime).value_or(0) < randomOfferResetInterval) return;
  Prefs::SetInt(kOfferCount, numberOfOffersDuringLast12Hours = 0);
}

void RandomOffers::ShowAnOffer() {
  UpdateNumberOfOffersDuringLast12Hours();
  if (numberOfOffersDuringLast12Hours >= offersLimit || !AdNetwork::IsRewardedVideoAvailable()) return;
  if (OpenPanelOutranksRandomOffer()) return;
  // Over a menu that holds the world, closing the offer would set the world going behind that menu.
  if (mapManager::Instance->pause->gamePaused) return;
  // Under a story dialog, a doorway's loading screen or the banner of his fall it would be out of his reach, and its
  // close would hand the controls back while that screen still waits for him.
  if (Panel::AnyModalOpen()) return;
  // Drawn after all the checks, because a draw moves the saved position and a blocked try would
  // cost an item its turn.
  const Offer* offer = DrawAnOffer();
  if (!offer) return;
  Prefs::SetInt(kOfferCount, ++numberOfOffersDuringLast12Hours);
  SaveTime(kLastOfferTime);
  Present(*offer, offerName, offerImage);
  mapManager::Instance->offers->Dialog_RandomOffer();
}

// With weights 0.5, 0.3 and 0.2 the bounds are 0.5, 0.8 and 1, so a draw of 0.6 picks a car. The
// comparison is strict, so a kind of weight 0 is passed over.
const RandomOffers::Offer* RandomOffers::DrawAnOffer() {
  const std::array<Kind, 3> all = kinds();
  while (!std::ranges::all_of(all, &Kind::allOwned)) {
    const float drawn = Random().Value() * totalProbability();
    float bound = 0;
    const auto kind = std::ranges::find_if(all, [&](const Kind& one) { return drawn < (bound += one.probability); });
    // When the weights add up to 0 no bound exceeds the draw, and without this exit the loop would
    // go on with nothing changed.
    if (kind == all.end()) break;
    if (const Offer* offer = kind->TakeNext()) return offer;
    // Nothing was left in this kind: it is flagged for later sessions and loses its weight, and
    // the next round draws among the others.
    PrefArrays::SetBool(kind->allOwnedKey, true);
    kind->probability = 0;
  }
  return nullptr;
}

void RandomOffers::Present(const Offer& offer, Text* name, Image* image) {
  currentRandomOffer = &offer;
  if (name) name->SetText(InCase(offer.name, toupper));
  if (image) image->SetSprite(offer.icon);
}

void RandomOffers::UnlockCurrentRandomOffer(bool permanent) {
  // Taking the offer out means that a second call grants nothing; it still refreshes the weapons
  // below.
  const Offer* offer = std::exchange(currentRandomOffer, nullptr);
  // An offer that names no key has nothing to keep for good.
  if (offer && !(permanent && offer->unlockedString.empty())) {
    if (permanent) {
      Prefs::SetString(offer->unlockedString, offer->unlockedValue);
    } else if (!offer->unlockedString.empty()) {
      multiplayerUnlockedWeapons.insert(offer->unlockedString);
      // Kept from the first loan alone, and read before the offer's calls fire, so a second loan
      // does not record the first lent weapon as the player's own.
      if (!weaponBeforeLoan) weaponBeforeLoan = weaponsSelector::Instance->activeWeaponNumber;
      lentOffers.push_back(offer);
    }
    if (!offer->activeString.empty()) Prefs::SetString(offer->activeString, offer->activeValue);
    // Fired after the keys are written, so that whatever it calls can read the new state.
    offer->methodToCall.Fire();
    if (permanent) {
      mapManager::Instance->analytics->_Firebase_RandomOffer_Got(SpacesToUnderscores(InCase(offer->name, tolower)));
      petSelector::Instance->CheckAllPetsAchievement();
    }
  }
  weaponsSelector& selector = *weaponsSelector::Instance;
  selector.CheckActiveWeapon_Fast();
  selector.CheckActive_Img();
  selector.Weapons_Activator();
  // Arming takes over the HUD's ammunition label and crosshair, which a driver needs back.
  if (const cars::Spec* car = cars::ByIndex(cars::Selected())) {
    carShooting::Instance->Arm(car->gun);
    PlayerShooting::Instance->Disable_Crosshair();
  }
}

void RandomOffers::ResetMultiplayerUnlockedWeapons() {
  EndLoans();
  multiplayerUnlockedWeapons.clear();
}

// Leaving the scene in mid-match ends the loans as the match's end would.
void RandomOffers::OnDestroy() { EndLoans(); }

// Arming a lent weapon made it the only one chosen; unless the player has chosen another since, the one he had in hand
// before is chosen again, rather than whatever is left when the lent one is skipped.
void RandomOffers::EndLoans() {
  // Suppose weapon 3 was in hand and 7 was lent. If the active key of 7 is still set, it is
  // deleted and 3 is chosen again; if the key is gone, the player's later choice stands.
  bool stillChosen = false;
  for (const Offer* offer : lentOffers) {
    if (offer->activeString.empty() || !Prefs::Has(offer->activeString)) continue;
    if (CheckUnlockedStatus(offer->unlockedString)) continue;  // bought meanwhile
    Prefs::Delete(offer->activeString);
    stillChosen = true;
  }
  if (stillChosen && weaponBeforeLoan) weaponsSelector::MarkChosen(*weaponBeforeLoan);
  // Emptied so that a second call, as when the scene closes after the match has ended, changes
  // nothing.
  lentOffers.clear();
  weaponBeforeLoan.reset();
}

// Knows of loans alone; CheckUnlockedStatus answers for what is owned for good.
bool RandomOffers::IsWeaponUnlockedForMultiplayerSession(const std::string& unlockedString) const {
  return multiplayerUnlockedWeapons.contains(unlockedString);
}

// A lent weapon stays in this list, since lending writes no unlock key.
std::vector<const RandomOffers::Offer*> RandomOffers::GetMultiplayerWeaponsToOfferList() const {
  std::vector<const Offer*> locked;
  for (const Offer& offer : weaponsList) {
    if (!CheckUnlockedStatus(offer.unlockedString)) locked.push_back(&offer);
  }
  return locked;
}

// In random order, and none twice until all have had their turn.
const RandomOffers::Offer* RandomOffers::DrawMatchOffer() {
  // Drops what was bought since the round began, before testing whether the round is used up.
  std::erase_if(multiplayerWeaponsToOffer,
                [](const Offer* offer) { return CheckUnlockedStatus(offer->unlockedString); });
  if (multiplayerWeaponsToOffer.empty()) multiplayerWeaponsToOffer = GetMultiplayerWeaponsToOfferList();
  const Offer* offer = Random().Pick(multiplayerWeaponsToOffer);
  std::erase(multiplayerWeaponsToOffer, offer);
  return offer;
}

void RandomOffers::ShowRandomMultiplayerWeaponOfferDialog() {
  const mapManager& hub = *mapManager::Instance;
  // The draw comes last in the condition, so a match without a video ready does not use up a
  // weapon's turn.
  const Offer* offer =
      AdNetwork::IsRewardedVideoAvailable() && randomMultiplayerWeaponOfferEnabled ? DrawMatchOffer() : nullptr;
  if (!offer) return hub.ads->ShowInterstitial_Restart_Multiplayer();
  Present(*offer, multiplayerOfferName, multiplayerOfferImage);
  hub.matchDialogs->Dialog_MultiplayerGunOffer();
}

}  // namespace rb
