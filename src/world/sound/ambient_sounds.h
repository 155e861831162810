#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace rb {

class AudioSource;

// Water that drips for as long as its room is shown.
class audio_droplets : public Component {
 public:
  static void Describe(Schema<audio_droplets>& type);

 private:
  void OnEnable() override;
  void OnDisable() override { CancelCalls("Start_Droplets"); }
  void Start_Droplets();

  Ref<AudioSource> _asor_drops;
  std::vector<Asset<AudioClip>> sound_drops;
};

// A civilian's small talk, while the player stands in his trigger.
class NPCRandomSounds : public Component {
 public:
  static void Describe(Schema<NPCRandomSounds>& type);

 private:
  void OnTriggerStay(Collider& other) override;

  std::vector<Asset<AudioClip>> clips;
  float timer = 6;  // seconds of company since the last remark; the first comes soon
};

// The ring of the miner's pick, which his animation calls for.
class kopalniaSoundEvent : public Component {
 public:
  static void Describe(Schema<kopalniaSoundEvent>& type);

  void Melee_TwoHands_Event_Kopalnia();
};

// A zombie at the menu's fence groans now and then.
class menurandomZombieSounds : public Component {
 private:
  void OnStart() override;
};

// Takes the footstep events of the menu's zombies, who make no sound walking.
class scriptforzombiemenu : public Component {
 public:
  static void Describe(Schema<scriptforzombiemenu>& type);

  void Zombie_Footsteps() {}
};

}  // namespace rb
