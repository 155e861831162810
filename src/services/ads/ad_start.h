#pragma once

#include <optional>
#include <string_view>

#include "platform/scene/component.h"

namespace rb {

struct AdError;
struct AdImpression;

// Logs `prefix` followed by the error, as an event name may hold it.
void LogAdError(std::string_view prefix, const AdError& error);

// Starts the advertising network, once per run, and reports what each impression earned.
class ironsourceInit : public Component {
 public:
  static inline Ref<ironsourceInit> Instance;

 private:
  void OnCreate() override;
  void Initialize();
  void ImpressionDataReadyEvent(const std::optional<AdImpression>& impression);
};

// Hears what becomes of interstitials, for the whole run.
class ironSource_Interstitial : public Component {
 public:
  static inline Ref<ironSource_Interstitial> instance;

 private:
  void OnCreate() override;
  void OnStart() override;
  void InterstitialAdOpenedEvent();
};

// A developer's aid: has the network check how it is set up.
class ironsource_integration_helper : public Component {
 private:
  void OnStart() override;
};

}  // namespace rb
