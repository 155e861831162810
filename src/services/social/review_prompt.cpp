/*
 * Asks for a review in one of two ways, chosen by whether a saved switch exists. With it, a hub's
 * call starts the store's own flow after a short delay; without it, the start of the menu may open
 * the game's own panel, first for progress and later by launch count. Flags for the run limit the
 * first way, saved keys the second.
 */
#include "services/social/review_prompt.h"

#include "core/hub/map_manager.h"
#include "core/startup/splash_screen.h"
#include "garage/menu/garage.h"
#include "garage/menu/menu_panels.h"
#include "platform/net/pending.h"
#include "platform/scene/schema.h"
#include "platform/services/store_review.h"
#include "platform/storage/prefs.h"
#include "services/ads/reward_dispatch.h"
#include "services/analytics/events.h"

namespace rb {
namespace {

constexpr char kStoreReviewOn[] = "RCONF_IN_APP_REVIEW";
constexpr float kReviewDelay = 2;  // seconds

// What earns the first opening of the rate panel, and the launch counts of the later two.
constexpr int kMapPiecesToAsk = 4;
constexpr int kMatchKillsToAsk = 40;
constexpr int kLaunchesToAskAgain = 4;
constexpr int kLaunchesToAskLast = 10;

}  // namespace

void InAppReviewManager::RatePanel_prepare() { Run(RequestReview()); }

Sequence InAppReviewManager::RequestReview() {
  const Pending<StoreReview::Request> request;
  StoreReview::RequestFlow(request);
  while (!request) co_await NextFrame();
  // An error ends the sequence quietly. The hub's flag is already set by then, so it makes no
  // second try in this run.
  if (request->error == 0) StoreReview::LaunchFlow(request->token, [] {});
}

void ReviewPrompt::Describe(Schema<ReviewPrompt>& type) {
  type.Static("askedInMenu", askedInMenu)
      .Static("askedInCity", askedInCity)
      .Operation("Rate_Open_Native", &ReviewPrompt::Rate_Open_Native);
}

void ReviewPrompt::OnCreate() { (Get<garage>() ? Get<garage>()->review : Get<mapManager>()->review) = this; }

void ReviewPrompt::Rate_Open_Native() {
  bool& rateOncePerSession = Get<garage>() ? askedInMenu : askedInCity;
  if (!Prefs::Has(kStoreReviewOn) || rateOncePerSession) return;
  // Set before the delay, so a second call within the two seconds schedules nothing more.
  rateOncePerSession = true;
  CallAfter("Open_Rate_Panel_InApp", kReviewDelay, &ReviewPrompt::Open_Rate_Panel_InApp);
}

void ReviewPrompt::Open_Rate_Panel_InApp() {
  InAppReviewManager::Instance->RatePanel_prepare();
  LogEvent("panel_rate_inapp");
}

void RateDialogController::OnStart() { Run(Schedule()); }

Sequence RateDialogController::Schedule() {
  if (Prefs::Has(kStoreReviewOn) || Prefs::Has("Already_Rated") || !splash_screen::normalSplashDone) co_return;
  MenuPanels& panels = *garage::Instance->panels;
  // A daily reward that opened by itself is one dialog already: the rate panel waits until it is closed.
  while (IsShown(panels.dailyReward_Panel)) co_await NextFrame();
  // The key is saved as the panel opens, so closing the panel without rating still uses up that
  // opening.
  const auto open = [&](const char* key, const char* marker) {
    Prefs::SetString(key, marker);
    panels.Open_Rate_Panel();
  };
  if (!Prefs::Has("Rate_Was_Opened")) {
    const bool hasPlayed =
        Prefs::GetInt("MapScore") >= kMapPiecesToAsk || Prefs::GetInt("COUNT_BOT_DEATHS_ALL") >= kMatchKillsToAsk;
    // If the unlock panel is showing, no key is saved and a later start can try again.
    if (hasPlayed && !IsShown(panels.demolitionUnlockedPanel)) open("Rate_Was_Opened", "rwop");
    co_return;
  }
  const int launches = Prefs::GetInt("TimesLaunched");
  // The counts are lower limits: 7 launches open the second panel if that has not happened yet,
  // and leave the third for 10 or more.
  if (!Prefs::Has("Rate_Was_Opened_2") && launches >= kLaunchesToAskAgain) open("Rate_Was_Opened_2", "rwop2");
  if (!Prefs::Has("Rate_Was_Opened_3") && launches >= kLaunchesToAskLast) open("Rate_Was_Opened_3", "rwop3");
}

}  // namespace rb
