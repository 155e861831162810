#pragma once

#include <array>
#include <cstdint>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace rb {

class Text;

// The coin balance and the count of map pieces. Earn and Spend change the balance; change the count, then call its
// update to show and save it.
class ScoreManager : public Component {
 public:
  static void Describe(Schema<ScoreManager>& type);
  static inline Ref<ScoreManager> Instance;

  static constexpr int kMapPieces = 20;

  static inline int score = 0;     // coins
  static inline int scoreMap = 0;  // map pieces found, 0..20

  void Update_Score();
  void Update_Score_Map();
  void Update_Score_MetroZombie();
  // Adds the coins and shows and saves the balance, which stops at the most it can hold rather than wrap round.
  void Earn(int64_t coins);
  // Takes the coins, which the caller has found to be there, and shows and saves the balance.
  void Spend(int coins);
  // Turns the shown balance red for a while, as a purchase is refused.
  void FlashShortfall(float seconds);
  // Within 0..kMapPieces, whatever the save holds.
  static int SavedMapPieces();

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowCoins();
  void ShowMapPieces();
  std::array<Text*, 7> CoinTexts() const;

  // A scene has only some of these.
  Ref<Text> text, text_car, text_weapon, text_pets, text_repair, text_no_fuel, text_skins_menu;
  Ref<Text> textMap, textMap_pieces, textMetroZombie;
  Ref<Object> scoreLabelZombies;
  std::array<Color, 7> unflashed{};  // the balance's colours while it flashes
};

}  // namespace rb
