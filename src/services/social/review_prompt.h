#pragma once

#include "platform/scene/component.h"

namespace rb {

// Runs the store's own review flow.
class InAppReviewManager : public Component {
 public:
  static inline Ref<InAppReviewManager> Instance;

  void RatePanel_prepare();

 private:
  void OnCreate() override { Instance = this; }
  Sequence RequestReview();
};

// The duty of the menu hub and of the city hub to ask for a review at a happy moment: each at most once per run.
class ReviewPrompt : public Component {
 public:
  static void Describe(Schema<ReviewPrompt>& type);

  void Rate_Open_Native();

 private:
  void OnCreate() override;
  void Open_Rate_Panel_InApp();

  static inline bool askedInMenu = false;
  static inline bool askedInCity = false;
};

// While the store's flow is switched off, opens the menu's own rate panel: three times at most in the life of a save.
class RateDialogController : public Component {
 private:
  void OnStart() override;
  Sequence Schedule();
};

}  // namespace rb
