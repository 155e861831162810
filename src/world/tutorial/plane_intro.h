#pragma once

#include "platform/scene/component.h"

namespace rb {

class Animator;
class CameraShake;

// The opening of the first City visit: a flight that ends in a crash, then the crash site, then the tutorial.
class planeIntro : public Component {
 public:
  static void Describe(Schema<planeIntro>& type);

  void SkipIntro();
  void StartCamMove() { startCam = true; }
  void BlinkWingLight_Start();
  void Start_Nuke();

  bool planeCrashDone = false;

 private:
  void OnStart() override;
  void OnFrame() override;
  Sequence Opening();
  Sequence Blink();
  Sequence CameraSequence();
  Sequence FinalStep();
  void ShowOverlays(bool shown);
  // Control goes to the player, whether he watched to the end or skipped.
  void HandOver();

  Ref<Object> wingLight, insideLight;
  Ref<Object> cameraPeople, endPosCam;
  float speedCam = 1.5f;  // units per second
  Ref<Object> cameraSecond, cameraAfterCrash, mainCamDefault;
  Ref<Animator> playerAnim;
  Ref<Object> mainPlayer;
  Ref<Object> mainSound, panicSounds;
  Ref<Object> nukeParticle, exploParticle, fireParticle, zombieObject, person2;
  Ref<Object> _ImageFade, _ImageFade2, _ImageFade3;
  Ref<Object> _ImageFadeIntro, _ImageFadeAfterCrash, _ImageFadeInStart;
  Ref<CameraShake> _cameraShake;
  Ref<Object> PlanePartOne, PlaneAllObjs, fireSoundCrashPlace, button_skip;

  bool startCam = false;
  bool startPlayerShake = false;
  bool doOnceNuke = false;
  SequenceRef cameraSequence;
};

// Jitters its object about where it was when enabled.
class CameraShake : public Component {
 public:
  static void Describe(Schema<CameraShake>& type);

  float shakeAmount = 0.002f;  // units
  float decreaseFactor = 1;
  float shakeDuration = 0;  // seconds; nothing reads it, the shake lasts while enabled

 private:
  void OnEnable() override;
  void OnFrame() override;

  Ref<Object> camTransform;
  Vec3 originalPos{0};
};

// Puts the player and the tutorial's car where the story needs them on the first visit.
class positionManager : public Component {
 public:
  static void Describe(Schema<positionManager>& type);

  void Pos_After_Intro();
  void Pos_After_Tutorial();
  void Pos_Default() {}

 private:
  void OnStart() override;

  Ref<Object> mainChar, duneBuggy;
  Ref<Object> pl_pos_aftercrash, pl_pos_tutorial, buggy_pos_tutorial;
};

}  // namespace rb
