/*
 * Requests write a line to the services log and queue their outcome with MainThread::Post, so
 * listeners hear of it after the call has returned. Both kinds of ad share one card and one busy
 * flag: a show claims busy, the posted step opens the card through OpenCard, and closing the card
 * releases busy and fires the closing events. BeginFrame announces changes in video availability
 * and runs the countdown that decides whether a video earns its reward. A unit has to be
 * initialised before its ads can load or show.
 */
#include "platform/services/ad_network.h"

#include <climits>
#include <cmath>

#include "platform/base/main_thread.h"
#include "platform/data/journal.h"
#include "platform/net/http.h"
#include "platform/scene/runtime.h"
#include "platform/services/local_state.h"
#include "platform/services/sharing.h"
#include "platform/services/sheet.h"
#include "platform/storage/settings.h"

namespace rb {
namespace {

const AdError kNotStarted{508, "The network is not started"};
// Answers every refused show, whether nothing was loaded, another ad is busy or a failure setting
// asks for it.
const AdError kNoAd{509, "No ads to show"};
const AdError kOffline{520, "No internet connection"};

AdNetwork& Service() { return GetSystem<AdNetwork>(); }
void Record(std::string_view call) { LocalState::Record("ads", call); }
float VideoSeconds() { return static_cast<float>(Settings::Integer("ads.videoSeconds")); }

}  // namespace

void AdNetwork::Initialize(std::string_view /*appKey*/, Unit unit) {
  const bool isVideo = unit == Unit::kRewardedVideo;
  Record(isVideo ? "initialise rewarded video" : "initialise interstitial");
  (isVideo ? Service().videoStarted : Service().interstitialStarted) = true;
}

bool AdNetwork::IsInterstitialReady() { return Service().interstitialLoaded; }

// The checks run in the posted step, so an Initialize made later in the same frame still counts.
// Their order picks the error: not started and offline reports kNotStarted. A failed load leaves
// an ad that was loaded earlier in place.
void AdNetwork::LoadInterstitial() {
  Record("load interstitial");
  MainThread::Post([] {
    if (!Service().interstitialStarted) return interstitial().loadFailed.Fire(kNotStarted);
    if (!Network::IsReachable()) return interstitial().loadFailed.Fire(kOffline);
    if (LocalState::Fails("interstitialLoad")) return interstitial().loadFailed.Fire(kNoAd);
    Service().interstitialLoaded = true;
    interstitial().ready.Fire();
  });
}

void AdNetwork::ShowInterstitial(std::string_view placement) {
  Record(fmt::format("show interstitial {}", placement));
  // The exchange stands first so that it runs whatever the other tests say: a show refused because
  // of busy uses up the loaded ad too.
  if (!std::exchange(Service().interstitialLoaded, false) || Service().busy || LocalState::Fails("adShow")) {
    return MainThread::Post([] { interstitial().showFailed.Fire(kNoAd); });
  }
  // Set here rather than in the posted step, so a second request in the same frame is refused
  // before the first card is open.
  Service().busy = true;
  MainThread::Post([placement = std::string(placement)] { Service().OpenInterstitial(placement); });
}

// Videos have no load step. The answer is worked out afresh at each call, so it can differ from
// the last availabilityChanged event.
bool AdNetwork::IsRewardedVideoAvailable() {
  return Service().videoStarted && Settings::Flag("ads.videoAvailable") && Network::IsReachable();
}

void AdNetwork::ShowRewardedVideo(std::string_view placement) {
  Record(fmt::format("show video {}", placement));
  if (!IsRewardedVideoAvailable() || Service().busy || LocalState::Fails("adShow")) {
    return MainThread::Post([] { video().showFailed.Fire(kNoAd); });
  }
  Service().busy = true;
  MainThread::Post([placement = std::string(placement)] { Service().OpenVideo(placement); });
}

void AdNetwork::SetApplicationPaused(bool paused) { Record(fmt::format("application paused {}", paused)); }

void AdNetwork::SetConsent(bool given) {
  Record(fmt::format("consent {}", given));
  LocalState::Set("ads.consent", given);
}

void AdNetwork::SetMetadata(std::string_view key, std::string_view value) {
  Record(fmt::format("metadata {} = {}", key, value));
  LocalState::Set(fmt::format("ads.metadata.{}", key), value);
}

void AdNetwork::ValidateIntegration() {
  Record(fmt::format("integration: video started {}, interstitial started {}", Service().videoStarted,
                     Service().interstitialStarted));
}

void AdNetwork::SetAdaptersDebug(bool on) { Record(fmt::format("adapters debug {}", on)); }

AdNetwork::InterstitialEvents& AdNetwork::interstitial() { return Service().interstitial_; }
AdNetwork::VideoEvents& AdNetwork::video() { return Service().video_; }
Event<const std::optional<AdImpression>&>& AdNetwork::impressionDataReady() { return Service().impressionDataReady_; }

void AdNetwork::BeginFrame() {
  // reportedAvailable starts as false, so the first event comes only once a video is available;
  // after that, one event goes out per change.
  if (const bool available = IsRewardedVideoAvailable(); available != reportedAvailable) {
    reportedAvailable = available;
    MainThread::Post([available] { video().availabilityChanged.Fire(available); });
  }
  if (videoSecondsLeft && card && !Runtime::Get().inBackground()) AdvanceVideo();
}

void AdNetwork::OpenInterstitial(const std::string& placement) {
  OpenCard(
      "tip_card", placement, [this] { interstitial_.clicked.Fire(); }, [this] { interstitial_.closed.Fire(); });
  const int64_t tip = LocalState::Number("ads.tipsShown");
  LocalState::Set("ads.tipsShown", tip + 1);
  // The mask keeps the low 31 bits, so the index never turns negative: a count of 2147483648 gives
  // 0.
  card->ShowOnly("Tips", static_cast<int>(tip & INT_MAX));
  interstitial_.opened.Fire();
  interstitial_.showSucceeded.Fire();
  ReportImpression("interstitial");
}

void AdNetwork::OpenVideo(const std::string& placement) {
  const auto clicked = [this, placement] { video_.clicked.Fire(placement); };
  OpenCard("video_card", placement, clicked, [this, placement] {
    // Takes the remaining time and clears it in one step, which also stops the countdown in
    // BeginFrame. With 3.2 seconds left only closed fires; at 0 or below, ended and rewarded come
    // first. OpenVideo must have set the time before the card closes, as the value is read without
    // a test.
    if (*std::exchange(videoSecondsLeft, std::nullopt) <= 0) {
      video_.ended.Fire();
      video_.rewarded.Fire(placement);
    }
    video_.closed.Fire();
  });
  videoSecondsLeft = VideoSeconds();
  video_.opened.Fire();
  video_.started.Fire();
  ReportImpression("rewarded_video");
}

void AdNetwork::OpenCard(std::string_view prefab, const std::string& placement, std::function<void()> clicked,
                         std::function<void()> closed) {
  Journal::Note("ads", placement);
  card = Sheet::Open(prefab);
  card->onChoice = [clicked = std::move(clicked)](Sheet&, const std::string&) {
    Links::Open(Settings::Text("links.store"));
    clicked();
  };
  card->onClosed = [this, closed = std::move(closed)] {
    // Released before the event fires, so a closed handler can ask for the next ad at once.
    busy = false;
    closed();
  };
}

// Closing at zero leads to the reward through the card's onClosed. With 5 seconds configured and
// 1.2 left, the text counts 2 and the bar stands at 0.76. A configured length of 0 closes on the
// first step, before the division.
void AdNetwork::AdvanceVideo() {
  *videoSecondsLeft -= Time::unscaledDelta();
  if (*videoSecondsLeft <= 0) return card->Close();
  card->SetText("Countdown", fmt::format("Reward in {}", std::ceil(*videoSecondsLeft)));
  card->SetFill("Progress", 1 - *videoSecondsLeft / VideoSeconds());
}

void AdNetwork::ReportImpression(const char* unit) {
  impressionDataReady_.Fire(AdImpression{"local", unit, "card", 0.0});
}

}  // namespace rb
