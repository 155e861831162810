#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/event.h"
#include "platform/scene/system.h"

namespace rb {

class Sheet;

struct AdError {
  int code = 0;
  std::string description;

  std::string ToString() const { return std::to_string(code) + " : " + description; }
};

struct AdImpression {
  std::optional<std::string> adNetwork, adUnit, instanceName;
  std::optional<double> revenue;
};

// Interstitials and rewarded videos. The local network shows the game's own cards, over a game that stands still.
// Every request takes effect in a later frame.
class AdNetwork : public System {
 public:
  enum class Unit { kRewardedVideo, kInterstitial };

  struct InterstitialEvents {
    Event<> ready, opened, showSucceeded, clicked, closed;
    Event<const AdError&> loadFailed, showFailed;
  };
  // A video watched to its end reports opened, started, an impression, ended, rewarded and closed, in that order.
  struct VideoEvents {
    Event<> opened, started, ended, closed;
    Event<bool> availabilityChanged;
    Event<const std::string&> rewarded, clicked;  // the placement
    Event<const AdError&> showFailed;
  };

  static void Initialize(std::string_view appKey, Unit unit);

  // Ready only after a load, and used up by a show.
  static bool IsInterstitialReady();
  static void LoadInterstitial();
  static void ShowInterstitial(std::string_view placement);
  static bool IsRewardedVideoAvailable();
  static void ShowRewardedVideo(std::string_view placement);

  static void SetApplicationPaused(bool paused);
  static void SetConsent(bool given);
  static void SetMetadata(std::string_view key, std::string_view value);
  static void ValidateIntegration();
  static void SetAdaptersDebug(bool on);

  static InterstitialEvents& interstitial();
  static VideoEvents& video();
  static Event<const std::optional<AdImpression>&>& impressionDataReady();

  void BeginFrame() override;

 private:
  void OpenInterstitial(const std::string& placement);
  void OpenVideo(const std::string& placement);
  void OpenCard(std::string_view prefab, const std::string& placement, std::function<void()> clicked,
                std::function<void()> closed);
  void AdvanceVideo();
  void ReportImpression(const char* unit);

  InterstitialEvents interstitial_;
  VideoEvents video_;
  Event<const std::optional<AdImpression>&> impressionDataReady_;
  bool videoStarted = false;
  bool interstitialStarted = false;
  bool interstitialLoaded = false;
  bool reportedAvailable = false;
  bool busy = false;  // from the request for an ad until it has closed
  Ref<Sheet> card;
  std::optional<float> videoSecondsLeft;
};

}  // namespace rb
