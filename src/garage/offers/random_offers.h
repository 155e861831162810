#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/calls.h"
#include "platform/ui/sprite.h"

namespace rb {

class Image;
class Text;

// Gifts for watching a video: for good in the city, for one session in a match.
class RandomOffers : public Component {
 public:
  struct Offer {
    static void Describe(Schema<Offer>& type);

    std::string name;
    std::string unlockedString, unlockedValue;  // the key that says it is owned
    std::string activeString, activeValue;      // the key that puts it to use, if any
    Calls methodToCall;
    Sprite icon;
  };

  static void Describe(Schema<RandomOffers>& type);
  static inline Ref<RandomOffers> Instance;

  void ShowAnOffer();
  // Grants what was last offered.
  void UnlockCurrentRandomOffer(bool permanent);
  void ShowRandomMultiplayerWeaponOfferDialog();
  bool IsWeaponUnlockedForMultiplayerSession(const std::string& unlockedString) const;
  void ResetMultiplayerUnlockedWeapons();
  static bool CheckUnlockedStatus(const std::string& unlockedString);

 private:
  // Weapons, cars or pets. Each kind's list is offered in turn, round and round.
  struct Kind {
    const std::vector<Offer>& list;
    float& probability;
    const char* positionKey;  // where the next walk of the list starts
    const char* allOwnedKey;

    bool allOwned() const;
    const Offer* TakeNext() const;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void EndLoans();
  void StartCityOffers();
  std::array<Kind, 3> kinds();
  float totalProbability() const { return weaponProbability + carProbability + petProbability; }
  void UpdateNumberOfOffersDuringLast12Hours();
  const Offer* DrawAnOffer();
  const Offer* DrawMatchOffer();
  std::vector<const Offer*> GetMultiplayerWeaponsToOfferList() const;
  void Present(const Offer& offer, Text* name, Image* image);

  std::vector<Offer> weaponsList, carsList, petsList;
  float weaponProbability = 0, carProbability = 0;
  float petProbability = 0;  // what the other two leave
  Ref<Text> offerName, multiplayerOfferName;
  Ref<Image> offerImage, multiplayerOfferImage;

  int numberOfOffersDuringLast12Hours = 0;
  int offersLimit = 4;
  int randomOfferInterval = 600;                // seconds
  int randomOfferResetInterval = 12 * 60 * 60;  // seconds
  bool randomMultiplayerWeaponOfferEnabled = true;
  const Offer* currentRandomOffer = nullptr;
  std::vector<const Offer*> multiplayerWeaponsToOffer;  // not yet offered in this round of the list
  std::set<std::string> multiplayerUnlockedWeapons;     // the unlock keys of those lent
  std::vector<const Offer*> lentOffers;                 // the same, to give their active keys back
  std::optional<int> weaponBeforeLoan;                  // in hand when the first of them was lent
};

}  // namespace rb
