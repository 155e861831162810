#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace rb {

class Animator;
class AudioSource;

// On each stick of the tutorial: the first press of the move stick, then of the look stick, moves the lesson on.
class PointerListener : public Component {
 public:
  static void Describe(Schema<PointerListener>& type);

  std::vector<Ref<Object>> tutorialMove, tutorialRotate;  // the hints of both control layouts

 private:
  void OnPointerDown(const Pointer& pointer) override;
  bool IsMoveStick() const;

  std::string moveStickName = "MovementJoystick";
};

// The first weapon, lying in the lane.
class triggerPickupPipe : public Component {
 public:
  static void Describe(Schema<triggerPickupPipe>& type);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;

  Ref<Object> objDestroy;
  bool doOnce = false;
};

// On the trigger before the tutorial zombie, and on the zombie itself.
class triggerTutorialZombie : public Component {
 public:
  static void Describe(Schema<triggerTutorialZombie>& type);

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnDestroy() override;
  bool TutorialRunning() const;

  Ref<Object> objDestroy;
  bool doOnce = false;
  bool doOnce2 = false;
};

// On the trigger before the survivor, and on the survivor himself.
class triggerTutorialSurvivor : public Component {
 public:
  static void Describe(Schema<triggerTutorialSurvivor>& type);
  // His last words are said.
  void Die();

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Ref<Object> objDestroy;
  Ref<Animator> survivorAnimator;
  Ref<AudioSource> asorSurvivor;
  Asset<AudioClip> deathSurvivor;
  int lastFrame = -1;
  bool doOnce = false;
  bool doOnce2 = false;
};

// Receives the end events of the pulsing weapon and car buttons.
class tutAnimWeaponEvent : public Component {
 public:
  static void Describe(Schema<tutAnimWeaponEvent>& type);
  void Tutorial_Weapon_End_Anim_Event();
  void Tutorial_Car_End_Anim_Event();
};

// The first coin of the game: seeing it opens a word about coins.
class tutorial_zombie_popup : public Component {
 public:
  static void Describe(Schema<tutorial_zombie_popup>& type);

 private:
  void OnEnable() override;
};

// On a label whose words take for granted what the tutorial tells: a player who skipped it reads `skipped` instead.
class WordsAfterSkip : public Component {
 public:
  static void Describe(Schema<WordsAfterSkip>& type);

  std::string skipped;

 private:
  void OnCreate() override;
  void OnEnable() override;

  std::string told_;
};

}  // namespace rb
