#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace rb {

class Camera;
class CityAds;
class CityAnalytics;
class CrossPromo;
class HubControls;
class HubDeath;
class HubDialogs;
class HubHud;
class HubMatchDialogs;
class HubOffers;
class HubPanels;
class HubPause;
class HubSounds;
class ReviewPrompt;

// The hub of the city scene. It holds the mode flags and what the whole city shares; each of its duties is a sibling
// component, reached through it: `mapManager::Instance->sounds->AudioMap_ButtonClick()`.
class mapManager : public Component {
 public:
  static void Describe(Schema<mapManager>& type);
  static inline Ref<mapManager> Instance;

  // The cooperative pause: time runs on, and whatever moves or counts stops itself.
  static inline Event<> OnPause;
  static inline Event<> OnResume;
  // Lets a component's own Pause and Resume follow the cooperative pause.
  template <class T>
  static void FollowPause(T* component) {
    OnPause.Add(component, &T::Pause);
    OnResume.Add(component, &T::Resume);
  }
  static inline Event<> cameraChangeEvent;
  static inline Event<> carSelectPanelClosed;

  // The fire buttons are held.
  static inline bool isShootingEnabled = false;
  static inline bool isShootingCarEnabled = false;

  void LoadScene_SameScene();
  // The outdoor far plane for the chosen quality, which is also remembered for coming out of an interior.
  void Set_FarClip_Default();
  // Ends the timed sequences of the hub and of all its duties.
  void StopAllSequences();
  // The tutorial of the running mode, or the City's, is behind the player.
  bool tutorialPassed() const;

  // The mode, fixed before any other component of the scene is created.
  bool isDemolishionGamplay = false;
  bool isCityGamplay = false;
  bool isMultiplayerGamplay = false;  // both match modes
  bool isMultiplayerCoOp = false;

  int invertAxis = 1;         // -1 while the vertical look is inverted
  int saveMePrice = 100;      // coins
  int fastTravelPrice = 100;  // coins
  float defaultCameraFarPlane = 200;

  // How often, and after how much movement of the target, zombies ask for a new path.
  float meanDestinationUpdateInterval = 0.5f;  // seconds
  float destinationUpdateDeviation = 0.1f;     // seconds
  float minimumPositionChangeToRecalcPath = 0.1f;

  Ref<Camera> cameraMap;           // the camera of play, whose clip planes follow the quality and the place
  Ref<Object> playerTransformPos;  // the player, on foot or hidden in his car

  Ref<HubPause> pause;
  Ref<HubHud> hud;
  Ref<HubControls> controls;
  Ref<HubDeath> death;
  Ref<HubOffers> offers;
  Ref<HubDialogs> dialogs;
  Ref<HubSounds> sounds;
  Ref<HubPanels> panels;
  Ref<HubMatchDialogs> matchDialogs;
  Ref<CityAnalytics> analytics;
  Ref<CityAds> ads;
  Ref<ReviewPrompt> review;
  Ref<CrossPromo> crossPromo;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void ResolveMode();
  void Buttons_Selector();
  void RC_Pet_Trigger();
  void Check_RCONF_settings();

  Ref<Object> pet_trigger;
};

}  // namespace rb
