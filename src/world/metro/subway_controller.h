#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace rb {

class AudioSource;
class CurveTrack;
class Text;

// The metro train and the player's ride in it: its buttons, views, lights, engine sound, readouts and station screens.
// The track moves the train; this only tells it which buttons are held.
class subwayController : public Component {
 public:
  static void Describe(Schema<subwayController>& type);
  static inline Ref<subwayController> Instance;
  // The two held buttons, which the track reads.
  static inline bool isTrainAccelerating = false, isTrainReversing = false;

  // Shows or hides the whole line with its train.
  void SplineObj_On();
  void SplineObj_Off();
  // Takes the player off the train.
  void Exit_Subyway_Unocked();

  // The train's controls.
  void TrainAcce_OnPointerDown() { isTrainAccelerating = true; }
  void TrainAcce_OnPointerUp() { isTrainAccelerating = false; }
  void TrainRev_OnPointerDown() { isTrainReversing = true; }
  void TrainRev_OnPointerUp() { isTrainReversing = false; }
  void CameraSwitch();
  void Subway_Horn();
  void Front_Light_Blink();
  // The world's pause holds the train where it stands, its readouts and engine with it.
  void Pause();
  void Resume();

  void Enable_Update() { enabledupdate = true; }
  void SwitchOff_Audiosources() { SetAudiosources(false); }
  void SwitchOn_Audiosources() { SetAudiosources(true); }
  void SwitchOff_FrontLights();
  void SwitchOn_FrontLights();
  void Texture_NonLight();
  void Texture_Light();
  void CameraSubway_ON();
  void CameraSubway_OFF();
  void CameraSubway_Activate();
  void CameraSubway_ON_Firsttime();
  void ParentPlayer();
  void UnparentPlayer();
  void SwitchOff_EnterObj();

  // The wagon that he rides in, which leads the train.
  Ref<Object> cab() const { return wagonTransform->parent(); }
  // The train still runs on its throttle, as it does for a while after he gets off.
  bool rolling() const;

  void Set_Screen_Orvik_Station() { SetScreen(0); }
  void Set_Screen_Tolvy_Station() { SetScreen(1); }
  void Set_Screen_Centrum_Station() { SetScreen(2); }
  void Set_Screen_Espanya_Station() { SetScreen(3); }

  void Metro_Value();
  void AudioAnnouncements_Centrum();
  void Audio_Random_Subway_Voices();

  // What the views and the player do as he boards, for the door of the train.
  Ref<Object> camPlayer;
  int SwitchCam = 0;  // 0 the front view, 1 the cab
  int randomBlink = 0;
  int numberClip = 0;
  float metroSpeedAll = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;
  void OnDestroy() override;
  void SetAudiosources(bool on);
  void SetScreen(int station);
  void RampEngine();
  Sequence Blink();

  Ref<Object> spline_obj;
  Ref<CurveTrack> _CurveTrack;
  Ref<Object> enterObj;
  Ref<Object> camFront, camInside, camActivate;
  Ref<Object> characterTransform, wagonTransform, outWagonTransform;
  Ref<Object> frontLight;
  Asset<Material> wagonMat;
  Asset<Texture> wagonNonLight, wagonLight;
  Ref<AudioSource> asor_subway, asor_subway_idle2, asor_subway_fullspeed;
  float idlePitch = 0.5f, idle2Pitch = 1, movingForwardsPitch = 1, movingForwards2Pitch = 1.5f;
  float rateOfPitchChange = 0.01f, rateOfPitchChangeSlow = 0.01f;  // a physics step
  bool enabledupdate = false;
  Ref<AudioSource> asor_centrum, asor_metroAll;
  std::vector<Asset<AudioClip>> centrum_announcements, metro_voices;
  Asset<AudioClip> sound_hornsubway;
  Ref<Text> metroPosition_value, metroSpeed_value;
  Ref<Object> img_screen_orvik, img_screen_tolvy, img_screen_centrum, img_screen_espanya;
  bool held = false;
};

}  // namespace rb
