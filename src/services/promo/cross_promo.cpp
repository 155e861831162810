/*
 * Advertises four other games on pause-menu tiles, direct buttons and menu icons, and opens their
 * store pages. A draw deals games to tiles and keeps the pairing, which a press on a tile later
 * reads to find its game. Direct buttons and icons share one helper that also saves a mark of the
 * visit; the mark hides an icon at a later start and counts towards folding the frame. Tile
 * presses leave no such mark.
 */
#include "services/promo/cross_promo.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/hub/map_manager.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/services/analytics.h"
#include "platform/services/sharing.h"
#include "platform/storage/prefs.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "services/analytics/events.h"
#include "vehicles/demolition/manager.h"

namespace rb {
namespace {

struct Game {
  const char* idSetting;
  const char* event;
  const char* visitKey;  // null for the game with no direct button
  const char* visitMarker;
};

// The order is fixed: a game's place here is also its place in cp_images and the number kept in
// cp_match, and the references below pick their games by index.
constexpr std::array<Game, CrossPromo::kGames> kPromotedGames = {{
    {"promotedGames.KickstandRally", "crosspromo_krq", "WasInKRQ", "wikr"},
    {"promotedGames.WheelieFury", "crosspromo_wfq", nullptr, nullptr},
    {"promotedGames.HarrowDash", "crosspromo_hdz", "WasInHDZ", "wihd"},
    {"promotedGames.SedanSprint", "crosspromo_spq", "WasInSPQ", "wisp"},
}};
constexpr const Game& kKickstandRally = kPromotedGames[0];
constexpr const Game& kHarrowDash = kPromotedGames[2];
constexpr const Game& kSedanSprint = kPromotedGames[3];

constexpr char kTileReferrer[] = "utm_source%3DWFQ%26utm_medium%3DCrosspromo%26anid%3Dadmob";
constexpr char kButtonReferrer[] = "utm_source%3DGRFL%26utm_medium%3DCrosspromo%26anid%3Dadmob";
constexpr char kFrameDirection[] = "direction_cross";  // 1 unfolds, -1 folds

void OpenStorePage(const Game& game, const char* referrer) {
  // The referrer is a single query value, so its own separators come already escaped (%3D for =,
  // %26 for &); a bare & would end it early.
  Links::Open(fmt::format("market://details?id={}&referrer={}", Settings::Text(game.idSetting), referrer));
}

// Needs a game with a visitKey, so the table's second entry must not be passed.
void Visit(const Game& game) {
  OpenStorePage(game, kButtonReferrer);
  Prefs::SetString(game.visitKey, game.visitMarker);
  LogEvent(game.event);
}

std::vector<int> IndicesBelow(int count) {
  std::vector<int> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

int TakeAny(std::vector<int>& list) {
  const int taken = Random().Pick(list);
  // Erasing by value removes just one entry because the numbers in the list are distinct.
  std::erase(list, taken);
  return taken;
}

}  // namespace

void CrossPromo::Describe(Schema<CrossPromo>& type) {
  type.Field("cp_placeholder", &CrossPromo::cp_placeholder)
      .Field("cp_images", &CrossPromo::cp_images)
      .Field("crosspromo_pause", &CrossPromo::crosspromo_pause)
      .Shown("cp_match", &CrossPromo::cp_match)
      .Operation("CrossPromo_Redirect", &CrossPromo::CrossPromo_Redirect)
      .Operation("KRQ_GP", &CrossPromo::KRQ_GP)
      .Operation("HDZ_GP", &CrossPromo::HDZ_GP)
      .Operation("SPQ_GP", &CrossPromo::SPQ_GP)
      .Operation("Animator_Crosspromo_Down", &CrossPromo::Animator_Crosspromo_Down);
}

void CrossPromo::OnCreate() { (Get<Manager>() ? Get<Manager>()->crossPromo : Get<mapManager>()->crossPromo) = this; }

// Every draw starts from full lists, so it does not matter how the menu was last closed.
void CrossPromo::CrossPromo_Draw() {
  std::vector<int> cp_games = IndicesBelow(kGames);
  std::vector<int> cp_ph_nmb = IndicesBelow(kTiles);
  // Three tiles take three of the four games and one stays out. If tile 2 draws game 0, the next
  // turn picks from games 1 to 3 and tiles 0 and 1, so nothing is dealt twice.
  while (!cp_ph_nmb.empty()) {
    const int game = TakeAny(cp_games);
    const int tile = TakeAny(cp_ph_nmb);
    cp_placeholder[tile]->SetSprite(cp_images[game]);
    cp_match[tile] = game;
  }
}

void CrossPromo::FoldFrameIfAllVisited() {
  // A game without a key counts as visited; otherwise the one with no direct button would keep the
  // frame from ever folding by itself.
  const auto isVisited = [](const Game& game) { return !game.visitKey || Prefs::Has(game.visitKey); };
  if (std::ranges::all_of(kPromotedGames, isVisited)) crosspromo_pause->SetFloat(kFrameDirection, -1);
}

// A tile's event is sent even before analytics has started.
void CrossPromo::CrossPromo_Redirect(int tile) {
  if (tile < 0 || tile >= kTiles) return;
  const Game& game = kPromotedGames[cp_match[tile]];
  OpenStorePage(game, kTileReferrer);
  Analytics::Send(game.event);
}

void CrossPromo::KRQ_GP() { Visit(kKickstandRally); }
void CrossPromo::HDZ_GP() { Visit(kHarrowDash); }
void CrossPromo::SPQ_GP() { Visit(kSedanSprint); }

void CrossPromo::Animator_Crosspromo_Down() {
  const float direction = crosspromo_pause->GetFloat(kFrameDirection);
  if (direction != 1 && direction != -1) return;
  // The sign is turned before playing: a stored 1 becomes -1 and Play gets 1, a stored -1 becomes
  // 1 and Play gets 0.
  crosspromo_pause->SetFloat(kFrameDirection, -direction);
  crosspromo_pause->Play("crosspromo_frame", direction == 1 ? 1 : 0);
}

void KRQ_ad::Describe(Schema<KRQ_ad>& type) {
  type.Optional("krq_icon", &KRQ_ad::krq_icon)
      .Optional("spq_icon", &KRQ_ad::spq_icon)
      .Operation("KRQ_GP", &KRQ_ad::KRQ_GP)
      .Operation("SPQ_GP", &KRQ_ad::SPQ_GP);
}

void KRQ_ad::KRQ_GP() { Visit(kKickstandRally); }
void KRQ_ad::SPQ_GP() { Visit(kSedanSprint); }

void KRQ_ad::OnStart() {
  // Checked only at the start, so an icon pressed now stays in view until this component starts
  // again.
  if (krq_icon && Prefs::Has(kKickstandRally.visitKey)) krq_icon->Hide();
  if (spq_icon && Prefs::Has(kSedanSprint.visitKey)) spq_icon->Hide();
}

void FB_Like_Button::Describe(Schema<FB_Like_Button>& type) {
  type.Operation("Like_Button", &FB_Like_Button::Like_Button);
}

void FB_Like_Button::Like_Button() { Links::Open(Settings::Text("links.socialPage")); }

}  // namespace rb
