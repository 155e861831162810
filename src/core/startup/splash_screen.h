#pragma once

#include "platform/scene/component.h"

namespace rb {

// Keeps the splash up for a moment at the first visit to the menu in a run, and may show an ad behind it.
class splash_screen : public Component {
 public:
  static void Describe(Schema<splash_screen>& type);
  static inline Ref<splash_screen> Instance;
  static inline bool normalSplashDone = false;  // the splash has run its full time

  void StopSplashAfterAdOpen() { fakeSplash->Hide(); }

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  Sequence EndSplash();
  Sequence OfferAd();

  static inline bool splashscreenShown = false;

  Ref<Object> fakeSplash;
};

}  // namespace rb
