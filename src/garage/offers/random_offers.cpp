#include "garage/offers/random_offers.h"

#include "platform/scene/schema.h"

namespace rb {

void RandomOffers::Describe(Schema<RandomOffers>& type) {
  type.Operation("UnlockCurrentRandomOffer", &RandomOffers::UnlockCurrentRandomOffer)
      .Operation("ShowRandomMultiplayerWeaponOfferDialog", &RandomOffers::ShowRandomMultiplayerWeaponOfferDialog)
      .Operation("ResetMultiplayerUnlockedWeapons", &RandomOffers::ResetMultiplayerUnlockedWeapons);
}

void RandomOffers::OnCreate() { Instance = this; }

void RandomOffers::UnlockCurrentRandomOffer(bool) {}            // TODO(#8)
void RandomOffers::ShowRandomMultiplayerWeaponOfferDialog() {}  // TODO(#8)
void RandomOffers::ResetMultiplayerUnlockedWeapons() {}         // TODO(#8)

}  // namespace rb
