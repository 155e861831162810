/*
 * Takes a star rating and offers the store page or a mail, depending on how high it is. A click on
 * the row lights the stars and fires a static event; the manager, subscribed since its start,
 * answers by showing its panel with one of the two buttons. Showing and hiding go through the one
 * stored manager, so they do nothing before it has started.
 */
#include "services/social/rate_window.h"

#include "garage/menu/garage.h"
#include "garage/menu/menu_panels.h"
#include "platform/base/log.h"
#include "platform/scene/schema.h"
#include "platform/services/sharing.h"
#include "platform/storage/settings.h"
#include "platform/storage/text.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace rb::Quorvane::StarNudge {

void StarsManager::Describe(Schema<StarsManager>& type) {
  type.Field("stars", &StarsManager::stars).Operation("OnClicked", &StarsManager::OnClicked);
}

void StarsManager::OnClicked(int index) {
  LightUpTo(index);
  onNewratingEvent.Fire(index);
}

void StarsManager::LightUpTo(int index) {
  // Sets the whole row each time, so a lower rating also darkens the stars above it; -1 leaves
  // none lit.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetAlpha(i <= index ? 1 : 0);
}

void RateUsSettings::Describe(Schema<RateUsSettings>& type) {
  type.Field("numberOfStarsToAcceptReview", &RateUsSettings::numberOfStarsToAcceptReview);
}

void RateUsManager::Describe(Schema<RateUsManager>& type) {
  type.Field("rateUsSettings", &RateUsManager::rateUsSettings)
      .Field("buttonRateUs", &RateUsManager::buttonRateUs)
      .Field("buttonWriteUs", &RateUsManager::buttonWriteUs)
      .Field("panel", &RateUsManager::panel);
}

void RateUsManager::OpenRateUsURL() { garage::Instance->panels->Rate_Button(); }

void RateUsManager::SendEmail() {
  // Each part is escaped by itself, so that an & in the text cannot start a new field of the link.
  const auto escaped = [](const char* setting) { return EscapeUrl(Settings::Text(setting)); };
  Links::Open("mailto:" + escaped("mail.address") + "?subject=" + escaped("mail.subject") +
              "&body=" + escaped("mail.body"));
  garage::Instance->panels->Rate_Email();
}

void RateUsManager::ShowRateUs(bool visible) {
  if (self) self->panel->SetActive(visible);
}

void RateUsManager::OnStart() {
  self = this;
  StarsManager::onNewratingEvent.Add(this, &RateUsManager::OnNewRating);
  buttonRateUs->Hide();
  buttonWriteUs->Hide();
}

void RateUsManager::OnNewRating(int index) {
  panel->Show();
  // The index counts half stars from 0: index 6 gives 7 * 0.5 = 3.5, which meets the default limit
  // and shows the store button, while index 5 gives 3 and shows the mail button.
  const bool pleased = static_cast<float>(index + 1) * 0.5f >= rateUsSettings.numberOfStarsToAcceptReview;
  buttonRateUs->SetActive(pleased);
  buttonWriteUs->SetActive(!pleased);
}

void ButtonShowRatingWindows::Describe(Schema<ButtonShowRatingWindows>& type) {
  type.Field("label", &ButtonShowRatingWindows::label).Operation("OnClicked", &ButtonShowRatingWindows::OnClicked);
}

void ButtonShowRatingWindows::OnFrame() {
  // Asked anew each frame, since the close button and a new rating change the panel too.
  label->SetText(RateUsManager::RateUsIsVisible() ? "Hide Rating Windows" : "Show Rating Windows");
}

void GraphicIgnoreRaycast::OnCreate() {
  Get<Image>()->hitFilter = [](Vec2 point) {
    Log::Info("screenPoint = ({:.1f}, {:.1f})", point.x, point.y);
    return false;
  };
}

}  // namespace rb::Quorvane::StarNudge
