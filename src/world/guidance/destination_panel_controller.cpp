/*
 * Runs the fast-travel panels and the timed bar. OnStart reads the settings and builds a row for
 * each destination; a row's button leads to Select, which either sets a map target or stores a
 * metro target and asks for a rewarded video. FastTravelToCurrentMetroTarget uses up that stored
 * target to move the player or his car. Which list opens depends on AtMetro at that moment. Two
 * gates control the feature: fastTravelRCEnabled, settled in OnStart, and
 * fastTravelFeatureEanbled, which the saved pref or an Enable call turns on.
 */
#include "world/guidance/destination_panel_controller.h"

#include <algorithm>
#include <cctype>

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/prefs/pref_arrays.h"
#include "core/prefs/saved_values.h"
#include "garage/cars/car_selector.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/physics/body.h"
#include "platform/scene/schema.h"
#include "platform/services/ad_network.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "services/ads/city_ads.h"
#include "services/analytics/city_analytics.h"
#include "world/interiors/enter_building.h"
#include "world/map/map_pointer.h"
#include "world/metro/enter_subway.h"

namespace rb {
namespace {

constexpr char kHideBar[] = "HideFastTravelBar";
constexpr float kFirstRowY = -5;
constexpr float kListMargin = 10;
constexpr float kRecommendationY = -22;
constexpr float kInCarDrop = 23;  // the car's controls take the bar's place

mapManager& Hub() { return *mapManager::Instance; }
bool InMatch() { return Hub().isMultiplayerGamplay; }

void PlaceAt(Object& widget, Vec3 position, Quat rotation) {
  widget.SetPose(position, rotation);
  // Speed from the old place would otherwise carry on at the new one. An object without a body is
  // just placed.
  if (const Ref<Body> body = widget.Get<Body>()) body->SetVelocity(Vec3(0));
}

// How a destination is named in analytics: "Hob's farm" becomes "hob's_farm".
std::string EventName(std::string_view destination) {
  std::string name = SpacesToUnderscores(destination);
  // The character goes in as unsigned char because std::tolower is undefined for negative values,
  // which a plain char can hold for letters outside ASCII.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

}  // namespace

void DestinationPanelController::DestinationElement::Describe(Schema<DestinationElement>& type) {
  type.Field("destinationName", &DestinationElement::destinationName)
      .Field("destinationImage", &DestinationElement::destinationImage)
      .Field("target", &DestinationElement::target);
}

void DestinationPanelController::Describe(Schema<DestinationPanelController>& type) {
  using D = DestinationPanelController;
  // Of these references metroObject alone may be absent: AtMetro is then false, and the panels
  // work with the city's list.
  type.Field("destinationTemplate", &D::destinationTemplate)
      .Field("destinationPanel", &D::destinationPanel)
      .Field("destinationPanelMetro", &D::destinationPanelMetro)
      .Field("recommendedDestinationPanel", &D::recommendedDestinationPanel)
      .Field("destinationOptions", &D::destinationOptions)
      .Field("destinationOptionsMetro", &D::destinationOptionsMetro)
      .Field("chooseDestinationBar", &D::chooseDestinationBar)
      .Field("chooseDestinationBarInCar", &D::chooseDestinationBarInCar)
      .Optional("metroObject", &D::metroObject)
      .Field("fastTravelBar", &D::fastTravelBar)
      .Field("fastTravelSlider", &D::fastTravelSlider)
      .Field("fastTravelSliderAnimator", &D::fastTravelSliderAnimator)
      .Field("player", &D::player)
      .Shown("fastTravelAddActive", &D::fastTravelAddActive)
      .Shown("fastTravelFeatureEanbled", &D::fastTravelFeatureEanbled)
      .Shown("fastTravelRCEnabled", &D::fastTravelRCEnabled)
      .Shown("slideTime", &D::slideTime)
      .Shown("currentMetroTarget", [](const D& d) { return d.currentMetroTarget ? d.currentMetroTarget->name() : ""; })
      .Operation("UpdateChooseDestinationBar", &D::UpdateChooseDestinationBar)
      .Operation("EnableFastTravelFeature", &D::EnableFastTravelFeature)
      .Operation("EnableFastTravelFeatureAndSetPref", &D::EnableFastTravelFeatureAndSetPref)
      .Operation("DisplayFastTravelBar", &D::DisplayFastTravelBar)
      .Operation("DisableFastTravelBar", &D::DisableFastTravelBar)
      .Operation("ToggleChooseDestinationPanel", &D::ToggleChooseDestinationPanel)
      .Operation("OpenChooseDestinationPanel", &D::OpenChooseDestinationPanel)
      .Operation("CloseChooseDestinationPanel", &D::CloseChooseDestinationPanel)
      .Operation("ToggleRecommendedDestinationPanel", &D::ToggleRecommendedDestinationPanel)
      .Operation("OpenRecommendedDestinationPanel", &D::OpenRecommendedDestinationPanel)
      .Operation("CloseRecommendedDestinationPanel", &D::CloseRecommendedDestinationPanel)
      .Operation("FastTravelToCurrentMetroTarget", &D::FastTravelToCurrentMetroTarget);
}

void DestinationPanelController::OnCreate() {
  Instance = this;
  mapManager::FollowPause(this);
}

void DestinationPanelController::OnDestroy() {
  mapManager::OnPause.Remove(this);
  mapManager::OnResume.Remove(this);
}

void DestinationPanelController::OnStart() {
  // Only the presence of the key counts here, not its value, and a match switches fast travel off
  // whatever is stored.
  fastTravelRCEnabled = Prefs::Has("RCONF_FAST_TRAVEL_ENABLED") && !InMatch();
  if (fastTravelRCEnabled) {
    slideTime = MirrorNumber("RCONF_FAST_TRAVEL_BAR_SLIDE_TIME", 2);
    FillList(*destinationPanel, destinationOptions, false);
    FillList(*destinationPanelMetro, destinationOptionsMetro, true);
    currentRecommendedDestinationUIIndex = Random().Range(0, static_cast<int>(destinationOptions.size()));
    currentMetroRecommendedDestinationUIIndex = Random().Range(0, static_cast<int>(destinationOptionsMetro.size()));
    // Must be read before UpdateChooseDestinationBar, which puts the bar at this height or a fixed
    // drop below it; with the initial 0 still here, the bar would be placed from the wrong height.
    startingFastTravelBarYPos = fastTravelBar->anchoredPosition().y;
    if (PrefArrays::GetBool("FastTravelEnabled")) {
      fastTravelFeatureEanbled = true;
      UpdateChooseDestinationBar();
      return;
    }
  }
  // Also reached when the setting is on but the feature is not yet enabled: the rows are built by
  // then, and EnableFastTravelFeature can bring up the bars later.
  chooseDestinationBar->Hide();
  chooseDestinationBarInCar->Hide();
}

void DestinationPanelController::FillList(Object& panel, const std::vector<DestinationElement>& list, bool metro) {
  // Rows go down from -5 in steps of 18: -5, -23, -41. Three rows make the panel 18 * 3 + 10 = 64
  // high.
  for (int i = 0; i < std::ssize(list); ++i) AddRow(panel, kFirstRowY - ySize * i, list[i], metro, false);
  panel.Get<Rect>()->size.y = ySize * static_cast<float>(list.size()) + kListMargin;
}

Ref<Object> DestinationPanelController::AddRow(Object& panel, float y, const DestinationElement& element, bool metro,
                                               bool recommended) {
  Object& row = *Instantiate(destinationTemplate, &panel);
  row.Get<Rect>()->SetY(y);
  row.Find("Text")->Get<Text>()->SetText(element.destinationName);
  row.Find("Image")->Get<Image>()->SetSprite(element.destinationImage);
  Object& button = *row.Find("SelectButton");
  button.GetInChildren<Text>(Inactive::kInclude)->SetText(metro ? "GO!" : "SELECT");
  // The element is captured by value, so the button keeps its own name and target apart from the
  // list. The recommended flag matters only to analytics.
  button.Get<Button>()->click.Add(this, [this, element, metro, recommended] { Select(element, metro, recommended); });
  return row;
}

// Picking a row, recommended or not, clears the flag of its kind, city or metro. From then on the
// recommendation of that kind stops moving, and opening it brings up the full list as well.
void DestinationPanelController::Select(const DestinationElement& element, bool metro, bool recommended) {
  (metro ? isMetroRecommendadionActive : isRecommendadionActive) = false;
  CloseRecommendedDestinationPanel(true);
  if (metro) {
    currentMetroTarget = element.target;
    Hub().ads->ShowRewardedAd_FastTravelMetro();
    Hub().analytics->_Firebase_FastTravel_go_m(EventName(element.destinationName), recommended);
  } else {
    // Drops a metro trip still waiting, so that it cannot be made after a city destination was
    // picked.
    currentMetroTarget = nullptr;
    MapPointer::Instance->SetMapTarget(element.target->position(), element.target->rotation());
    Hub().analytics->_Firebase_FastTravel_select(EventName(element.destinationName), recommended);
  }
}

void DestinationPanelController::EnableFastTravelFeature() {
  if (!fastTravelRCEnabled) return;
  fastTravelFeatureEanbled = true;
  UpdateChooseDestinationBar();
}

void DestinationPanelController::EnableFastTravelFeatureAndSetPref() {
  if (!fastTravelRCEnabled) return;
  // Saved so that the next OnStart turns the feature on by itself; EnableFastTravelFeature changes
  // only this object.
  PrefArrays::SetBool("FastTravelEnabled", true);
  EnableFastTravelFeature();
}

void DestinationPanelController::UpdateChooseDestinationBar() {
  if (!fastTravelFeatureEanbled) return;
  // A player who has asked for the tutorial again goes through the lane as the first time: the bar would cover its
  // skip button and offer a way out past its barriers.
  if (!InMatch() && !Prefs::Has("Tutorial_Passed")) {
    chooseDestinationBar->Hide();
    chooseDestinationBarInCar->Hide();
    return;
  }
  const bool onFoot = carSelector::Instance->isCharacterActive;
  if (enterBuilding::isInsideBuilding) {
    fastTravelBar->SetY(startingFastTravelBarYPos);
    // Inside a building the bar is offered just at the metro, before the player is in the subway,
    // and only with a video ready, because picking a metro row asks for one.
    chooseDestinationBar->SetActive(AtMetro() && !InMatch() && !enterSubway::isInSubway &&
                                    AdNetwork::IsRewardedVideoAvailable());
    chooseDestinationBarInCar->Hide();
  } else {
    // With a starting height of 100 the bar sits at 100 on foot and at 77 in a car. Outside
    // buildings exactly one of the two choose bars is switched on.
    fastTravelBar->SetY(onFoot ? startingFastTravelBarYPos : startingFastTravelBarYPos - kInCarDrop);
    chooseDestinationBar->SetActive(onFoot);
    chooseDestinationBarInCar->SetActive(!onFoot);
  }
}

void DestinationPanelController::DisplayFastTravelBar() {
  if (!fastTravelRCEnabled || !AdNetwork::IsRewardedVideoAvailable()) return;
  fastTravelBar->object().Show();
  fastTravelSlider->SetValue(fastTravelSlider->maxValue());
  // The animation is stretched with the bar's time: slideTime 2 gives speed 0.5, and 4 gives 0.25.
  // The floor of 1 keeps a zero setting from dividing by zero and a negative one from giving a
  // negative speed. While paused the slider stands still.
  fastTravelSliderAnimator->speed = paused ? 0 : 1.0f / static_cast<float>(std::max(slideTime, 1));
  fastTravelSliderAnimator->Play("Slider");
  // A hide still due from an earlier showing would cut this one short.
  CancelCalls(kHideBar);
  // While paused no hide is scheduled, so the bar stays until Resume starts it again.
  if (!paused) CallAfter(kHideBar, static_cast<float>(slideTime), &DestinationPanelController::DisableFastTravelBar);
}

void DestinationPanelController::Pause() {
  paused = true;
  RestartFastTravelBar();
}

void DestinationPanelController::Resume() {
  paused = false;
  RestartFastTravelBar();
}

// A bar that is up starts again, full; one whose video has gone meanwhile goes too, or it would stay for good.
void DestinationPanelController::RestartFastTravelBar() {
  // A hidden bar stays hidden: a pause must not bring up one that was not there.
  if (!fastTravelBar->object().activeSelf()) return;
  if (!fastTravelRCEnabled || !AdNetwork::IsRewardedVideoAvailable()) return DisableFastTravelBar();
  DisplayFastTravelBar();
}

void DestinationPanelController::DisableFastTravelBar() { fastTravelBar->object().Hide(); }

void DestinationPanelController::ClickSound(bool sound) const {
  if (sound) Hub().sounds->AudioMap_ButtonClick();
}

void DestinationPanelController::ToggleChooseDestinationPanel() {
  // Either panel counts as open, since the player may have reached or left the metro after opening
  // one; closing hides both.
  if (destinationPanel->activeSelf() || destinationPanelMetro->activeSelf()) {
    CloseChooseDestinationPanel(true);
  } else {
    OpenChooseDestinationPanel(true);
  }
}

void DestinationPanelController::OpenChooseDestinationPanel(bool sound) {
  (AtMetro() ? destinationPanelMetro : destinationPanel)->Show();
  ClickSound(sound);
}

void DestinationPanelController::CloseChooseDestinationPanel(bool sound) {
  destinationPanel->Hide();
  destinationPanelMetro->Hide();
  ClickSound(sound);
}

void DestinationPanelController::ToggleRecommendedDestinationPanel() {
  if (recommendedDestinationPanel->activeSelf()) {
    CloseRecommendedDestinationPanel(true);
  } else {
    OpenRecommendedDestinationPanel();
  }
}

void DestinationPanelController::OpenRecommendedDestinationPanel() {
  // The previous recommendation goes first, otherwise rows would pile up at the same height.
  Destroy(currentRecommendedDestinationUIElement.get());
  currentRecommendedDestinationUIElement = nullptr;
  const bool metro = AtMetro();
  const std::vector<DestinationElement>& list = metro ? destinationOptionsMetro : destinationOptions;
  // A reference, so that the step below is kept for the next opening; city and metro advance
  // separately.
  int& index = metro ? currentMetroRecommendedDestinationUIIndex : currentRecommendedDestinationUIIndex;
  if (metro ? isMetroRecommendadionActive : isRecommendadionActive) {
    // Wraps round: in a list of 3, index 2 goes to (2 + 1) % 3 = 0. The check for an empty list
    // avoids a remainder by zero.
    if (!list.empty()) index = (index + 1) % static_cast<int>(list.size());
  } else {
    // Silent, because the click at the end already sounds for the whole opening.
    OpenChooseDestinationPanel(false);
  }
  if (index >= 0 && index < std::ssize(list)) {
    currentRecommendedDestinationUIElement =
        AddRow(*recommendedDestinationPanel, kRecommendationY, list[index], metro, true);
  }
  recommendedDestinationPanel->Show();
  Hub().analytics->_Firebase_FastTravel_open();
  ClickSound(true);
}

void DestinationPanelController::CloseRecommendedDestinationPanel(bool sound) {
  recommendedDestinationPanel->Hide();
  CloseChooseDestinationPanel(sound);
}

void DestinationPanelController::FastTravelToCurrentMetroTarget() {
  if (!currentMetroTarget) return;
  if (carSelector::Instance->isCharacterActive) {
    PlaceAt(*player, currentMetroTarget->position(), currentMetroTarget->rotation());
  } else if (const Ref<Object> car = player->parent()) {
    // In a car the player hangs under it as a child, so moving the car takes him along.
    PlaceAt(*car, currentMetroTarget->position(), currentMetroTarget->rotation());
  }
  currentMetroTarget = nullptr;
}

}  // namespace rb
