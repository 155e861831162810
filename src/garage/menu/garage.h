#pragma once

#include "platform/scene/component.h"

namespace rb {

class MenuAds;
class MenuAnalytics;
class MenuLaunch;
class MenuPanels;
class MenuSettings;
class MenuShowroom;
class MenuSounds;
class ReviewPrompt;

// The hub of the menu scene. Each of its duties is a sibling component, reached through it.
class garage : public Component {
 public:
  static void Describe(Schema<garage>& type);
  static inline Ref<garage> Instance;

  static inline bool afterSplashScreen = false;  // the player has pressed Play in this run

  Ref<MenuLaunch> launch;
  Ref<MenuSettings> settings;
  Ref<MenuShowroom> showroom;
  Ref<MenuPanels> panels;
  Ref<MenuSounds> sounds;
  Ref<MenuAnalytics> analytics;
  Ref<MenuAds> ads;
  Ref<ReviewPrompt> review;

 private:
  void OnCreate() override;
  void OnStart() override;
};

// For the duties, which exist only beside the hub.
inline garage& Menu() { return *garage::Instance; }

}  // namespace rb
