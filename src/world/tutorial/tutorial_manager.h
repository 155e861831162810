#pragma once

#include "platform/scene/component.h"

namespace rb {

class triggerTutorialSurvivor;

// The City tutorial and the match tutorial. The rest of the game reports the player's steps to it.
class tutorialManager : public Component {
 public:
  static void Describe(Schema<tutorialManager>& type);
  static inline Ref<tutorialManager> Instance;

  // The City tutorial, in the order the player meets it.
  void Tutorial_Start();
  void Tutorial_Rotate();
  void Tutorial_Jump();
  void PipeFound();
  void Tutorial_ActivateZombie();
  void Tutorial_Prevent_Off();
  void Tutorial_Zombie_ShootUI_Again();
  void GunSelectUI();
  void Tutorial_ActivateSurvivor();
  void Tutorial_EndDiscussionSurvivor();
  void Tutorial_EnterCar();
  void Tutorial_EnterCarOff();
  void Arrow_SafeHouse_Start();
  void Tutorial_EnterCar_Done();
  void Tutorial_Finished();
  void Tutorial_SelectCar();
  void Tutorial_Map();

  // The skip button, in either mode.
  void SkipTutorialButton();
  void Skip_Tutorial();
  void SkipTutorial();
  void ConfigureUI();

  // The match tutorial.
  void StartMultiplayerTutorial();
  void MultiplayerShowShootingUI();
  void MultiplayerTutorialWeaponSelect();
  void MultiplayerTutorialFinished();
  void FinishMultiplayerTutorialIfNotFinishedYet();
  void SkipMultiplayerTutorial();
  void SkipMultiplayerTutorialUI();
  // The first match's tutorial hands over the gun at its shooting step: until then his hands stay empty.
  bool WithholdsTheGun() const;

  // The hint for the stick that was just pressed is done with.
  void MoveStickPressed();
  void LookStickPressed();
  // The tutorial zombie died: the weapon button asks to be pressed.
  void StartWeaponSelectHint();

  Ref<Object> UI_move, UI_rotate, UI_jump, UI_swipe_move, UI_swipe_rotate, UI_swipe_jump;
  Ref<Object> UI_shoot, UI_gun_select, UI_map, UI_entercar;
  // A match hands over a gun, not the pipe, and has its camera button where the city's shooting hint stands.
  Ref<Object> UI_shoot_match;
  Ref<Object> blocker1, blocker2, blocker3;
  Ref<Object> zombieTutorial, survivorObj, arrowsSurvivor, arrowsCar, map1, skip_button, pipeObjSkip;
  Ref<triggerTutorialSurvivor> _triggerTutorialSurvivor;
  Ref<Object> playerTransTut, transportPosTut, coinForSkipTut, mapForSkipTut;

  bool doOnce_shoot = false;
  bool cityTutorialRunning = false;  // from the crash site until it is passed or skipped
  bool endscript = false;
  bool avoidActivator = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  bool InMatch() const;
  bool SwipeMode() const;
  void ShowMoveHint();
  void HideSwipeHints();
  void MarkMultiplayerTutorialPassed();
  void StopPulsing();
  Sequence ShowSkipButton();
  Sequence SwipeRotateHint();
  Sequence JumpHint();
  Sequence ShootHintForAWhile();
  Sequence WeaponSelectHint();
  Sequence MultiplayerShooting();
  Sequence CarSelectPulse();

  SequenceRef swipeRotateHint;
};

}  // namespace rb
