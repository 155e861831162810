#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

class Text;

// The buttons that the city's three showrooms share: two arrows, and one of select, buy and watch. Each showroom has
// one item that a number of videos unlocks; they are counted here.
class ShopButtons : public Component {
 public:
  static void Describe(Schema<ShopButtons>& type);

  // By the saved balance.
  static bool CanAfford(int price);
  // Coin yellow while the balance covers it, red while it does not; the menu's showrooms show theirs alike.
  static void ShowPrice(Text& text, int price);
  // The same against a balance held elsewhere, such as the city's running score.
  static void ShowPrice(Text& text, int price, int balance);

  // Reads how many videos the item takes.
  void RC_Check_Settings();
  void ShowArrows(bool left, bool right);
  void OfferToSelect(bool selectable = true);
  // `forVideos` marks the one item that videos unlock. It goes for coins while the remote amount is missing or 0.
  void OfferToBuy(int price, bool forVideos);
  void ShowVideoAvailable(bool available);
  // True when that was the last one needed.
  bool CountVideo();

 private:
  void OfferForVideos();

  Ref<Object> leftButton, rightButton;
  Ref<Object> selectButton, lockedButton, rvButton;
  Ref<Object> rvAvailableIco, rvNotAvailableIco;
  Ref<Text> priceText, videosLeft;
  std::string amountKey;  // the mirror of the number of videos needed
  std::string leftKey;    // the number still to watch

  int amount = 0;
};

}  // namespace rb
