/*
 * Holds the coins and the map pieces in static counters, loads them when a scene starts, and shows
 * and saves them as they change. Spend goes through Earn and Earn through Update_Score, so one
 * path limits, shows and stores the balance. The coin labels are handled as one array with gaps
 * for those the scene lacks.
 */
#include "core/score/score_manager.h"

#include <algorithm>
#include <limits>

#include "core/hub/hub_hud.h"
#include "core/hub/map_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"

namespace rb {

void ScoreManager::Describe(Schema<ScoreManager>& type) {
  type.Static("score", score).Static("scoreMap", scoreMap);
  type.Optional("text", &ScoreManager::text)
      .Optional("text_car", &ScoreManager::text_car)
      .Optional("text_weapon", &ScoreManager::text_weapon)
      .Optional("text_pets", &ScoreManager::text_pets)
      .Optional("text_repair", &ScoreManager::text_repair)
      .Optional("text_no_fuel", &ScoreManager::text_no_fuel)
      .Optional("text_skins_menu", &ScoreManager::text_skins_menu)
      .Optional("textMap", &ScoreManager::textMap)
      .Optional("textMap_pieces", &ScoreManager::textMap_pieces)
      .Optional("textMetroZombie", &ScoreManager::textMetroZombie)
      .Optional("scoreLabelZombies", &ScoreManager::scoreLabelZombies);
  type.Operation("Update_Score", &ScoreManager::Update_Score)
      .Operation("Update_Score_Map", &ScoreManager::Update_Score_Map);
}

void ScoreManager::OnCreate() { Instance = this; }

void ScoreManager::OnStart() {
  score = Prefs::GetInt("ZombieScore");
  ShowCoins();
  // Without a map manager only the coins are loaded and shown; scoreMap keeps the value it had.
  if (!mapManager::Instance) return;
  scoreMap = SavedMapPieces();
  ShowMapPieces();
  Update_Score_MetroZombie();
  if (mapManager::Instance->isMultiplayerGamplay) scoreLabelZombies->Hide();
}

int ScoreManager::SavedMapPieces() { return std::clamp(Prefs::GetInt("MapScore"), 0, kMapPieces); }

// The order matters: FlashShortfall matches each label to its saved colour by index. A further
// label needs the array sizes here and in unflashed raised together.
std::array<Text*, 7> ScoreManager::CoinTexts() const {
  return {text, text_car, text_weapon, text_pets, text_repair, text_no_fuel, text_skins_menu};
}

void ScoreManager::ShowCoins() {
  for (Text* label : CoinTexts()) {
    if (label) label->SetNumber(score);
  }
}

// A second refusal while the first still flashes keeps the colours that the first put away.
void ScoreManager::FlashShortfall(float seconds) {
  const std::array<Text*, 7> labels = CoinTexts();
  // Asked before the pending call is cancelled below; afterwards the answer would be no, and red
  // would be saved as a label's own colour.
  if (!IsCallPending("Unflash")) {
    for (size_t i = 0; i < labels.size(); ++i) {
      if (labels[i]) unflashed[i] = labels[i]->color;
    }
  }
  for (Text* label : labels) {
    if (label) label->color = colors::kRed;
  }
  // The latest refusal sets the end: with one second each, refusals at 0 and 0.5 seconds give the
  // colours back at 1.5.
  CancelCalls("Unflash");
  CallAfter("Unflash", seconds, [this] {
    const std::array<Text*, 7> shown = CoinTexts();
    for (size_t i = 0; i < shown.size(); ++i) {
      if (shown[i]) shown[i]->color = unflashed[i];
    }
  });
}

void ScoreManager::ShowMapPieces() {
  for (Text* label : {textMap, textMap_pieces}) {
    if (label) label->SetText(fmt::format("{}/{}", scoreMap, kMapPieces));
  }
}

// Saves score as it stands; the limits are applied in Earn.
void ScoreManager::Update_Score() {
  ShowCoins();
  Prefs::SetInt("ZombieScore", score);
}

void ScoreManager::Earn(int64_t coins) {
  // The sum is made in 64 bits: 2147483640 and 20 more coins give 2147483647, not a negative
  // balance.
  score = static_cast<int>(
      std::clamp<int64_t>(score + coins, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  Update_Score();
}

// Widened before the sign is turned, as the lowest int has no positive counterpart in 32 bits.
void ScoreManager::Spend(int coins) { Earn(-int64_t{coins}); }

void ScoreManager::Update_Score_Map() {
  // A count pushed to 21 goes back to 20 before it is shown and saved.
  scoreMap = std::clamp(scoreMap, 0, kMapPieces);
  ShowMapPieces();
  Prefs::SetInt("MapScore", scoreMap);
  // Runs on each call, even if the clamp has just undone the change.
  mapManager::Instance->hud->Animator_Map_Found();
}

// Read straight from the preferences, so a new count has to be stored there before this is called.
void ScoreManager::Update_Score_MetroZombie() { textMetroZombie->SetNumber(Prefs::GetInt("COUNT_DEATHS_METRO")); }

}  // namespace rb
