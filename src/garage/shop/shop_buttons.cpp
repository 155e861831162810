/*
 * Switches a showroom's buttons between selecting, buying for coins and watching videos, and keeps
 * the saved count of videos still to watch. RC_Check_Settings loads the number needed, without
 * which OfferToBuy does not offer videos. OfferForVideos then saves a count that CountVideo lowers
 * by one at each call.
 */
#include "garage/shop/shop_buttons.h"

#include "core/prefs/saved_values.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

constexpr Color kAffordable{1, 0.85f, 0.25f, 1};
constexpr Color kTooDear{1, 0.42f, 0.38f, 1};

}  // namespace

void ShopButtons::Describe(Schema<ShopButtons>& type) {
  type.Field("leftButton", &ShopButtons::leftButton)
      .Field("rightButton", &ShopButtons::rightButton)
      .Field("selectButton", &ShopButtons::selectButton)
      .Field("lockedButton", &ShopButtons::lockedButton)
      .Field("rvButton", &ShopButtons::rvButton)
      .Field("rvAvailableIco", &ShopButtons::rvAvailableIco)
      .Field("rvNotAvailableIco", &ShopButtons::rvNotAvailableIco)
      .Field("priceText", &ShopButtons::priceText)
      .Field("videosLeft", &ShopButtons::videosLeft)
      .Field("amountKey", &ShopButtons::amountKey)
      .Field("leftKey", &ShopButtons::leftKey)
      .Shown("amount", &ShopButtons::amount);
}

bool ShopButtons::CanAfford(int price) { return Prefs::GetInt("ZombieScore") >= price; }

void ShopButtons::ShowPrice(Text& text, int price) { ShowPrice(text, price, Prefs::GetInt("ZombieScore")); }

void ShopButtons::ShowPrice(Text& text, int price, int balance) {
  text.SetNumber(price);
  text.color = balance >= price ? kAffordable : kTooDear;
}

void ShopButtons::RC_Check_Settings() { amount = MirrorNumber(amountKey, 0); }

void ShopButtons::ShowArrows(bool left, bool right) {
  leftButton->SetActive(left);
  rightButton->SetActive(right);
}

// Passing false leaves all three buttons hidden.
void ShopButtons::OfferToSelect(bool selectable) {
  selectButton->SetActive(selectable);
  lockedButton->Hide();
  rvButton->Hide();
}

void ShopButtons::OfferToBuy(int price, bool forVideos) {
  // Until RC_Check_Settings has run, amount is 0 and the item is offered for coins.
  const bool videos = forVideos && amount > 0 && Prefs::Has(amountKey);
  selectButton->Hide();
  lockedButton->SetActive(!videos);
  rvButton->SetActive(videos);
  ShowPrice(*priceText, price);
  if (videos) OfferForVideos();
}

void ShopButtons::OfferForVideos() {
  ShowVideoAvailable(AdNetwork::IsRewardedVideoAvailable());
  // OfferToBuy has checked that amount is above 0, as clamp needs its bounds in order. Without a
  // saved count the full amount is left; a saved 4 drops to 2 if amount is now 2.
  const int left = std::clamp(Prefs::GetInt(leftKey, amount), 0, amount);
  Prefs::SetInt(leftKey, left);
  // Shows videos watched, not left: with 5 needed and 3 left it reads 2/5.
  videosLeft->SetText(fmt::format("{}/{}", amount - left, amount));
}

void ShopButtons::ShowVideoAvailable(bool available) {
  rvAvailableIco->SetActive(available);
  rvNotAvailableIco->SetActive(!available);
}

bool ShopButtons::CountVideo() {
  // There is no fallback to amount here, so this counts on OfferForVideos having saved the number
  // first.
  const int left = Prefs::GetInt(leftKey) - 1;
  Prefs::SetInt(leftKey, left);
  return left <= 0;
}

}  // namespace rb
