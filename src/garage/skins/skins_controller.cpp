/*
 * Runs the skin showroom: the arrows move the saved position, and Skin_Checker then sets the
 * character and the panel from it. What he has on, held in dressedIn, is separate from the saved
 * choice: browsing changes only the former, and Select_Skin_Button saves the latter. A purchase
 * goes through the same saved unlocks that the panel reads.
 */
#include "garage/skins/skins_controller.h"

#include "core/score/score_manager.h"
#include "garage/menu/garage.h"
#include "garage/menu/menu_character.h"
#include "garage/menu/menu_sounds.h"
#include "garage/shop/shop_buttons.h"
#include "garage/shop/short_of_coins.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "services/analytics/menu_analytics.h"
#include "services/social/review_prompt.h"

namespace rb {

void Skin::Describe(Schema<Skin>& type) { type.Field("skinName", &Skin::skinName).Field("price", &Skin::price); }

void skinsController::Describe(Schema<skinsController>& type) {
  type.Field("skins", &skinsController::catalogue)
      .Field("player_Renderer", &skinsController::player_Renderer)
      .Field("upButton", &skinsController::upButton)
      .Field("downButton", &skinsController::downButton)
      .Field("select_button", &skinsController::select_button)
      .Field("buy_button", &skinsController::buy_button)
      .Field("watchVideo_button", &skinsController::watchVideo_button)
      .Field("skinLock", &skinsController::skinLock)
      .Field("isRadiationIco", &skinsController::isRadiationIco)
      .Field("skinNumber", &skinsController::skinNumber)
      .Field("skinName", &skinsController::skinName)
      .Field("skin_price", &skinsController::skin_price)
      .Operation("Up_Arrow", &skinsController::Up_Arrow)
      .Operation("Down_Arrow", &skinsController::Down_Arrow)
      .Operation("Select_Skin_Button", &skinsController::Select_Skin_Button)
      .Operation("Buy_Skin_Button", &skinsController::Buy_Skin_Button);
}

void skinsController::OnStart() { Check_Skin_OnLevelStart(); }

void skinsController::Dress(int skin) {
  dressedIn = skin;
  player_Renderer->SetModel(skins::ModelOf(skin));
}

void skinsController::RC_Skin2_SquidGame() {
  // ModelOf reads the switch when it builds the path, so a figure already dressed in this skin
  // must be dressed again.
  if (dressedIn == skins::kTwoLooks) Dress(dressedIn);
}

void skinsController::Check_Skin_OnLevelStart() {
  Dress(skins::Worn());
  // Worn falls back to the default, so a report is sent only when an owned choice is saved.
  if (skins::Chosen()) Menu().analytics->_Firebase_Skin_selected(dressedIn);
}

void skinsController::Step(int by) {
  ShortOfCoins::Dismiss();
  // SetOnView turns a number outside the table into the first skin, so OnView stays between 1 and
  // 20.
  skins::SetOnView(skins::OnView() + by);
  Skin_Checker();
}

void skinsController::Skin_Checker() {
  const int skin = skins::OnView();
  const bool owned = skins::IsUnlocked(skin);
  Dress(skin);
  skinNumber->SetText(fmt::format("{}/{}", skin, skins::kCount));
  // Skins count from 1 and the catalogue from 0: skin 20 is at index 19.
  skinName->SetText(catalogue[skin - 1].skinName);
  ShopButtons::ShowPrice(*skin_price, catalogue[skin - 1].price);
  select_button->SetActive(owned);
  skinLock->SetActive(!owned);
  buy_button->SetActive(!owned && !skins::IsByVideo(skin));
  watchVideo_button->SetActive(!owned && skins::IsByVideo(skin));
  isRadiationIco->SetActive(skins::IsRadiationResistant(skin));
  leftRightButtonHandler();
}

void skinsController::leftRightButtonHandler() {
  upButton->SetActive(skins::OnView() > 1);
  downButton->SetActive(skins::OnView() < skins::kCount);
}

void skinsController::Buy_Skin_Button() {
  const int skin = skins::OnView();
  // Stops a second payment for an owned skin, and keeps coins from buying one that is unlocked by
  // video.
  if (skins::IsUnlocked(skin) || skins::IsByVideo(skin)) return;
  const int price = catalogue[skin - 1].price;
  if (!ShopButtons::CanAfford(price)) {
    Menu().sounds->AudioMap_Error();
    return ShortOfCoins::Tell(price);
  }
  // Must precede Skin_Checker, which reads the saved unlock to swap the buy button for select.
  // Buying does not wear the skin; that takes Select_Skin_Button.
  skins::Unlock(skin);
  Skin_Checker();
  ScoreManager::Instance->Spend(price);
  animBikerMenu::Instance->PlaySalute();
  Menu().sounds->AudioMap_Unlock();
  Menu().analytics->_Firebase_Skin_Unlocked(skin);
  Menu().review->Rate_Open_Native();
}

}  // namespace rb
