#pragma once

#include <string>
#include <vector>

#include "platform/scene/scenes.h"
#include "platform/ui/sprite.h"

namespace rb {

class Animator;
class Rect;
class Slider;

// The lists of destinations (the city's, which set a map target, and the metro's, which take the player there after
// a video) and the fast-travel bar.
class DestinationPanelController : public Component {
 public:
  static void Describe(Schema<DestinationPanelController>& type);
  static inline Ref<DestinationPanelController> Instance;
  static inline float ySize = 18;  // row height, in the lists' own scale

  struct DestinationElement {
    static void Describe(Schema<DestinationElement>& type);
    std::string destinationName;
    Sprite destinationImage;
    Ref<Object> target;  // where, and which way, he arrives
  };

  // To be called whenever the player gets into or out of a car, a building or the metro.
  void UpdateChooseDestinationBar();
  void EnableFastTravelFeature();
  void EnableFastTravelFeatureAndSetPref();
  void DisplayFastTravelBar();
  void DisableFastTravelBar();
  // A panel over the game hides the bar as well, so the bar waits, full, until the game goes on.
  void Pause();
  void Resume();

  void ToggleChooseDestinationPanel();
  void OpenChooseDestinationPanel(bool sound);
  void CloseChooseDestinationPanel(bool sound);
  void ToggleRecommendedDestinationPanel();
  void OpenRecommendedDestinationPanel();
  void CloseRecommendedDestinationPanel(bool sound);

  void FastTravelToCurrentMetroTarget();
  void SetCurrentMetroTarget(Ref<Object> target) { currentMetroTarget = std::move(target); }
  Ref<Object> GetCurrentMetroTarget() const { return currentMetroTarget; }

  bool fastTravelAddActive = false;  // a fast-travel video is playing
  Ref<Object> currentMetroTarget;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void RestartFastTravelBar();
  bool AtMetro() const { return metroObject && metroObject->active(); }
  void FillList(Object& panel, const std::vector<DestinationElement>& list, bool metro);
  Ref<Object> AddRow(Object& panel, float y, const DestinationElement& element, bool metro, bool recommended);
  void Select(const DestinationElement& element, bool metro, bool recommended);
  void ClickSound(bool sound) const;

  Prefab destinationTemplate;
  Ref<Object> destinationPanel, destinationPanelMetro, recommendedDestinationPanel;
  std::vector<DestinationElement> destinationOptions, destinationOptionsMetro;
  Ref<Object> chooseDestinationBar, chooseDestinationBarInCar;
  Ref<Object> metroObject;  // shown while the player is at the metro
  Ref<Rect> fastTravelBar;
  Ref<Slider> fastTravelSlider;
  Ref<Animator> fastTravelSliderAnimator;
  Ref<Object> player;

  float startingFastTravelBarYPos = 0;
  Ref<Object> currentRecommendedDestinationUIElement;
  int currentRecommendedDestinationUIIndex = -1;
  bool isRecommendadionActive = true;  // it moves on at each opening, until he picks one
  int currentMetroRecommendedDestinationUIIndex = -1;
  bool isMetroRecommendadionActive = true;
  bool fastTravelFeatureEanbled = false;
  int slideTime = 2;  // seconds that the bar stays
  bool paused = false;
  bool fastTravelRCEnabled = true;
};

}  // namespace rb
