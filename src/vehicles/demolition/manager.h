#pragma once

#include "platform/scene/component.h"

namespace rb {

class CrossPromo;
class DesertAds;
class DesertAnalytics;
class DesertExits;
class DesertHud;
class DesertOptions;
class DesertRun;
class DesertSounds;

// The hub of the desert scene. Each of its duties is a sibling component, reached through it.
class Manager : public Component {
 public:
  static void Describe(Schema<Manager>& type);
  static inline Ref<Manager> Instance;

  static inline bool isShootingCarEnabled = false;  // the fire button is held
  static inline float scoreDemolishionPoints = 0;   // smashes in this run
  static inline bool demolitionDismissed = false;  // a second chance was refused: none is offered until the next launch

  Ref<DesertRun> run;
  Ref<DesertOptions> options;
  Ref<DesertExits> exits;
  Ref<DesertHud> hud;
  Ref<DesertSounds> sounds;
  Ref<DesertAnalytics> analytics;
  Ref<DesertAds> ads;
  Ref<CrossPromo> crossPromo;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace rb
