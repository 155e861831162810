#pragma once

#include <string>

#include "platform/scene/component.h"
#include "world/player_trigger.h"

namespace rb {

class Body;

// An oil drum that the player's car sends flying.
class barrelExplo : public Component {
 public:
  static void Describe(Schema<barrelExplo>& type);

  // The harder the more there is around it to push against.
  void ExploRigidbody();

  float radius = 5;  // units
  float power = 15;

 private:
  void OnStart() override;
  void OnContactEnter(const Contact& contact) override;

  Ref<Body> rb;
};

// Two lamps of one object that blink in turn, four times a second.
class BlinkingPair : public Component {
 protected:
  BlinkingPair(std::string left, std::string right) : leftName(std::move(left)), rightName(std::move(right)) {}

 private:
  void OnStart() override { Run(Blink()); }
  Sequence Blink();

  std::string leftName, rightName;
  Ref<Object> left, right;
};

class blinkFiretruck : public BlinkingPair {
 public:
  blinkFiretruck() : BlinkingPair("flare_firetruck_red", "flare_firetruck_red_right") {}
};

class blinkRoadLights : public BlinkingPair {
 public:
  blinkRoadLights() : BlinkingPair("flare_image_left_road", "flare_image_right_road") {}
};

// Stops the camera beside it drawing small things far off, layer by layer.
class cameraCull : public Component {
 private:
  void OnStart() override;
};

// A coin on the road that only a car can take; it is for show.
class coinScript : public Component {
 public:
  static void Describe(Schema<coinScript>& type);

 private:
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  bool doOnce = false;
};

// Leaves an effect where it is when its owner goes, and tidies itself away once the effect has died down.
class particleUnparentDestroy : public Component {
 public:
  static void Describe(Schema<particleUnparentDestroy>& type);

  bool OnlyDeactivate = false;

 private:
  void OnEnable() override { Run(CheckIfAlive()); }
  Sequence CheckIfAlive();

  Ref<Object> particlesToUnparent;
};

// Marks where the car first reached a place; nothing is told of it.
class CarMarker : public Component {
 public:
  bool doOnce = false;

 private:
  void OnTriggerEnter(Collider& other) override;
};

class triggerCemetery : public CarMarker {
 public:
  static void Describe(Schema<triggerCemetery>& type);
};

class triggerCityEntrance : public CarMarker {
 public:
  static void Describe(Schema<triggerCityEntrance>& type);
};

// Clears out what hangs below it, when a scene event asks.
class childDestroyer : public Component {
 public:
  static void Describe(Schema<childDestroyer>& type);

  void Destroy_Childs();
};

// Markers that the scene carries and that do nothing.
class batteryRCmanager : public Component {};
class passThroughCar : public Component {};

// An oil timer that nothing reads.
class counterOil : public Component {
 public:
  static inline Ref<counterOil> Instance;

  std::string EndOfTimeSavedOil;
  bool startCOil = false;
  float tempOil = 0, livesTimerOil = 0, tsOil = 0;
  int xHoursOil = 0, xMinutesOil = 0, xSecondsOil = 0;

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace rb
