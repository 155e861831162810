#pragma once

#include <vector>

#include "platform/scene/event.h"
#include "services/action_button.h"

namespace rb {
class Image;
class Text;
}  // namespace rb

namespace rb::Quorvane::StarNudge {

// The row of the rate panel. Each of its objects is half a star.
class StarsManager : public Component {
 public:
  static void Describe(Schema<StarsManager>& type);
  static inline Event<int> onNewratingEvent;

  void OnClicked(int index);

 private:
  void OnCreate() override { LightUpTo(-1); }
  void LightUpTo(int index);

  std::vector<Ref<Image>> stars;
};

// The mail's address, subject and body are in the game's settings, under "mail".
struct RateUsSettings {
  static void Describe(Schema<RateUsSettings>& type);

  float numberOfStarsToAcceptReview = 3.5f;
};

// Leads a pleased player to the store page, and any other to a mail to the maker.
class RateUsManager : public Component {
 public:
  static void Describe(Schema<RateUsManager>& type);
  static inline Ref<RateUsManager> self;

  static void OpenRateUsURL();
  static void SendEmail();
  static void ShowRateUs(bool visible);
  static void ShowRateUsWindows() { ShowRateUs(true); }
  static void HideRateUsWindows() { ShowRateUs(false); }
  static bool RateUsIsVisible() { return self && self->panel->active(); }

 private:
  void OnStart() override;
  void OnNewRating(int index);

  RateUsSettings rateUsSettings;
  Ref<Object> buttonRateUs;
  Ref<Object> buttonWriteUs;
  Ref<Object> panel;
};

using ButtonRateUs = ActionButton<RateUsManager::OpenRateUsURL>;
using ButtonSendEmail = ActionButton<RateUsManager::SendEmail>;
using ButtonClose = ActionButton<RateUsManager::HideRateUsWindows>;

// Shows and hides the window, and says which it will do.
class ButtonShowRatingWindows : public Component {
 public:
  static void Describe(Schema<ButtonShowRatingWindows>& type);
  void OnClicked() { RateUsManager::ShowRateUs(!RateUsManager::RateUsIsVisible()); }

 private:
  void OnFrame() override;

  Ref<Text> label;
};

// Lets every touch through the image of its object.
class GraphicIgnoreRaycast : public Component {
 private:
  void OnCreate() override;
};

}  // namespace rb::Quorvane::StarNudge
