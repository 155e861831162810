#pragma once

#include "platform/scene/component.h"

namespace rb {

class Light;
class Particles;

// Something to walk or drive over. It sits on a child of the pickup's object, and taking it destroys that object.
class Pickup : public Component {
 public:
  // Rises until it is that much higher than now.
  void SlideFromTheGround(float targetHeight) { Run(Rise(targetHeight)); }

 protected:
  // Marks it taken, and removes it at the end of the frame.
  void Take();

  bool doOnce = false;      // taken
  bool onFootOnly = false;  // neither a car nor a bot takes it

 private:
  virtual void TouchedByPlayer() = 0;
  virtual void TouchedByBot(Object& bot);

  void OnTriggerEnter(Collider& other) override;
  Sequence Rise(float targetHeight);
};

// A pickup that turns and glows, but only while it can be seen.
class SpinningPickup : public Pickup {
 protected:
  void OnCreate() override;

 private:
  void OnFrame() override;
  void OnVisible() override { SetLively(true); }
  void OnInvisible() override { SetLively(false); }
  void SetLively(bool lively);

  Ref<Particles> objParticle;
  Ref<Light> particleLight;
};

}  // namespace rb
