#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

// Something that switches zombies on near the player and off far from him, in a pass once a second.
class DistanceSwitch : public Component {
 public:
  static void Describe(Schema<DistanceSwitch>& type);

  // One pass, now.
  void UpdateZombiesActiveStatus();
  void SwitchOnZombieEnabler() { scriptEnabled = true; }
  // Stops the passes and leaves every zombie on.
  void SwitchOffZombieEnabler();
  void Pause() { paused = true; }
  void Resume() { paused = false; }

 protected:
  virtual void Pass() = 0;
  virtual void ShowAll() = 0;

  float DistanceTo(const Object& thing) const { return Distance(thing.position(), player->position()); }
  bool IsNear(float distance) const { return distance < activationDistance - histeresis; }
  // In the band between near and far nothing changes, so that nothing flickers there.
  void Switch(Object& thing, float distance) const;

  bool disableZombiesWhenFarFromPlayer = true;
  float distanceCheckTimer = 0;     // seconds since the last pass
  float distanceCheckInterval = 1;  // seconds

 private:
  void OnFrame() override;

  Ref<Object> player;
  float activationDistance = 250;
  float histeresis = 20;
  bool scriptEnabled = true;
  bool paused = false;
};

// The plain switch, with no pool and no counting. Bare, it takes the whole scene's zombies at its start, which would
// fight a Respawner over those that wait to return. With zombies placed under it, it holds those alone, and whatever
// comes to stand under it later, as a nest's brood: the Respawner leaves them to it, and they die for good.
class ZombieEnabler : public DistanceSwitch {
 public:
  static void Describe(Schema<ZombieEnabler>& type);

  // Under a switch that holds its own zombies.
  static bool Holds(const Object& zombie);
  // Those of its own that it has taken so far; none for a bare one.
  std::span<const Ref<Object>> held() const {
    return holdsOwn ? std::span<const Ref<Object>>(zombies) : std::span<const Ref<Object>>();
  }

 private:
  void OnStart() override;
  void Pass() override;
  void ShowAll() override;
  // Takes those under it that it does not have yet.
  void Adopt();
  void Adopt(Object& from);

  bool holdsOwn = false;
  std::vector<Ref<Object>> zombies;
};

}  // namespace rb
