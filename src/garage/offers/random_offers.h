#pragma once

#include "platform/scene/component.h"

namespace rb {

// Gifts for watching a video: for good in the city, for one session in a match.
class RandomOffers : public Component {
 public:
  static void Describe(Schema<RandomOffers>& type);
  static inline Ref<RandomOffers> Instance;

  void UnlockCurrentRandomOffer(bool permanent);
  void ShowRandomMultiplayerWeaponOfferDialog();
  void ResetMultiplayerUnlockedWeapons();

 private:
  void OnCreate() override;
};

}  // namespace rb
