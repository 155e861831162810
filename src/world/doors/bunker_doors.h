#pragma once

#include "platform/scene/calls.h"
#include "world/player_trigger.h"

namespace rb {

class Animator;
class AudioSource;

// The Tolvy bunker's outer door, which its key opens for good.
class enterBunkerTolvy : public PlayerTrigger {
 public:
  static void Describe(Schema<enterBunkerTolvy>& type);

  void OpenBunker_Firsttime();

 private:
  void OnStart() override;
  void Touched() override;

  Ref<Animator> doorAnimator;
  Calls locked;  // what a touch of the shut door also does, such as saying where the key is
};

// The vault doors inside the bunker, which open with the chaplain's key.
class trigger_openbunkerdoors : public PlayerTrigger {
 public:
  static void Describe(Schema<trigger_openbunkerdoors>& type);

 private:
  void OnStart() override;
  void OnEnable() override;
  void Touched() override;
  static bool open();

  Ref<Animator> animDoors;
  Ref<Object> szaryObj;  // what fills the doorway while it is shut
  bool doOnce = false;
};

// A garage door that rolls up for the player or his car and down again behind them.
class garazOpener : public Component {
 public:
  static void Describe(Schema<garazOpener>& type);

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Animator> anim;
  Ref<AudioSource> asource;
  bool doonce = false;  // the door is open
};

}  // namespace rb
