/*
 * Keeps the train's sound, lights, cameras and readouts in step with two static flags that say
 * which button is held. The pointer handlers set and clear those flags, and a pause, leaving the
 * train or destruction clears both. In return the curve track supplies the position and speed to
 * show. Each step writes the readouts first and then, once Enable_Update has been called, moves
 * the engine sound towards its driving or idling level. Announcements and voices run on repeating
 * calls begun in OnStart, which also fetches the track. Boarding is split into small operations,
 * while Exit_Subyway_Unocked undoes the ride in one go.
 */
#include "world/metro/subway_controller.h"

#include <fmt/format.h>

#include "core/hub/hub_hud.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/weapons/player_shooting.h"
#include "garage/pets/pet_rotation.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/body.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/metro/enter_subway.h"
#include "world/track/curve_track.h"

namespace rb {
namespace {

constexpr float kFirstCall = 5;            // seconds
constexpr float kAnnouncementPeriod = 30;  // seconds
constexpr float kVoicePeriod = 35;         // seconds
// The round that numberClip counts through, whatever the list's length. AudioAnnouncements_Centrum
// then wraps the number to the list, so three clips would play as 1, 2, 0, 0.
constexpr int kAnnouncementsInTurn = 4;

// Dereferences the instance without a test, so the map manager must exist before anything here
// calls it.
mapManager& Hub() { return *mapManager::Instance; }

}  // namespace

// The two button flags are static, so they are bound directly; the rest goes through member
// pointers.
void subwayController::Describe(Schema<subwayController>& type) {
  type.Static("isTrainAccelerating", isTrainAccelerating)
      .Static("isTrainReversing", isTrainReversing)
      .Field("spline_obj", &subwayController::spline_obj)
      .Field("enterObj", &subwayController::enterObj)
      .Field("camFront", &subwayController::camFront)
      .Field("camInside", &subwayController::camInside)
      .Field("camActivate", &subwayController::camActivate)
      .Field("camPlayer", &subwayController::camPlayer)
      .Field("characterTransform", &subwayController::characterTransform)
      .Field("wagonTransform", &subwayController::wagonTransform)
      .Field("outWagonTransform", &subwayController::outWagonTransform)
      .Field("frontLight", &subwayController::frontLight)
      .Field("wagonMat", &subwayController::wagonMat)
      .Field("wagonNonLight", &subwayController::wagonNonLight)
      .Field("wagonLight", &subwayController::wagonLight)
      .Field("asor_subway", &subwayController::asor_subway)
      .Field("asor_subway_idle2", &subwayController::asor_subway_idle2)
      .Field("asor_subway_fullspeed", &subwayController::asor_subway_fullspeed)
      .Field("idlePitch", &subwayController::idlePitch)
      .Field("idle2Pitch", &subwayController::idle2Pitch)
      .Field("movingForwardsPitch", &subwayController::movingForwardsPitch)
      .Field("movingForwards2Pitch", &subwayController::movingForwards2Pitch)
      .Field("rateOfPitchChange", &subwayController::rateOfPitchChange)
      .Field("rateOfPitchChangeSlow", &subwayController::rateOfPitchChangeSlow)
      .Field("asor_centrum", &subwayController::asor_centrum)
      .Field("centrum_announcements", &subwayController::centrum_announcements)
      .Field("asor_metroAll", &subwayController::asor_metroAll)
      .Field("metro_voices", &subwayController::metro_voices)
      .Field("sound_hornsubway", &subwayController::sound_hornsubway)
      .Field("metroPosition_value", &subwayController::metroPosition_value)
      .Field("metroSpeed_value", &subwayController::metroSpeed_value)
      .Field("img_screen_orvik", &subwayController::img_screen_orvik)
      .Field("img_screen_tolvy", &subwayController::img_screen_tolvy)
      .Field("img_screen_centrum", &subwayController::img_screen_centrum)
      .Field("img_screen_espanya", &subwayController::img_screen_espanya)
      .Shown("enabledupdate", &subwayController::enabledupdate)
      .Shown("SwitchCam", &subwayController::SwitchCam)
      .Shown("metroSpeedAll", &subwayController::metroSpeedAll)
      .Operation("SplineObj_On", &subwayController::SplineObj_On)
      .Operation("SplineObj_Off", &subwayController::SplineObj_Off)
      .Operation("Exit_Subyway_Unocked", &subwayController::Exit_Subyway_Unocked)
      .Operation("TrainAcce_OnPointerDown", &subwayController::TrainAcce_OnPointerDown)
      .Operation("TrainAcce_OnPointerUp", &subwayController::TrainAcce_OnPointerUp)
      .Operation("TrainRev_OnPointerDown", &subwayController::TrainRev_OnPointerDown)
      .Operation("TrainRev_OnPointerUp", &subwayController::TrainRev_OnPointerUp)
      .Operation("CameraSwitch", &subwayController::CameraSwitch)
      .Operation("Subway_Horn", &subwayController::Subway_Horn)
      .Operation("Front_Light_Blink", &subwayController::Front_Light_Blink)
      .Operation("Enable_Update", &subwayController::Enable_Update)
      .Operation("SwitchOff_Audiosources", &subwayController::SwitchOff_Audiosources)
      .Operation("SwitchOn_Audiosources", &subwayController::SwitchOn_Audiosources)
      .Operation("SwitchOff_FrontLights", &subwayController::SwitchOff_FrontLights)
      .Operation("SwitchOn_FrontLights", &subwayController::SwitchOn_FrontLights)
      .Operation("Texture_NonLight", &subwayController::Texture_NonLight)
      .Operation("Texture_Light", &subwayController::Texture_Light)
      .Operation("CameraSubway_ON", &subwayController::CameraSubway_ON)
      .Operation("CameraSubway_OFF", &subwayController::CameraSubway_OFF)
      .Operation("CameraSubway_Activate", &subwayController::CameraSubway_Activate)
      .Operation("CameraSubway_ON_Firsttime", &subwayController::CameraSubway_ON_Firsttime)
      .Operation("ParentPlayer", &subwayController::ParentPlayer)
      .Operation("UnparentPlayer", &subwayController::UnparentPlayer)
      .Operation("SwitchOff_EnterObj", &subwayController::SwitchOff_EnterObj)
      .Operation("Set_Screen_Orvik_Station", &subwayController::Set_Screen_Orvik_Station)
      .Operation("Set_Screen_Tolvy_Station", &subwayController::Set_Screen_Tolvy_Station)
      .Operation("Set_Screen_Centrum_Station", &subwayController::Set_Screen_Centrum_Station)
      .Operation("Set_Screen_Espanya_Station", &subwayController::Set_Screen_Espanya_Station)
      .Operation("AudioAnnouncements_Centrum", &subwayController::AudioAnnouncements_Centrum)
      .Operation("Audio_Random_Subway_Voices", &subwayController::Audio_Random_Subway_Voices);
}

// From here on a pause can reach the train, while _CurveTrack stays null until OnStart; hence the
// null tests in Pause, Resume and Metro_Value.
void subwayController::OnCreate() {
  Instance = this;
  mapManager::FollowPause(this);
}

// Coasting on behind a menu, it would reach stations, and open their dialogs, unseen. A button held at the pause is
// let go, so that after it the train coasts on from where it stood.
void subwayController::Pause() {
  isTrainAccelerating = isTrainReversing = false;
  // Stops OnStep here; the track runs on its own and has to be switched off separately.
  held = true;
  if (_CurveTrack) _CurveTrack->SetEnabled(false);
}

// The button flags are not brought back, so the train pulls again only after a new pointer-down.
void subwayController::Resume() {
  held = false;
  if (_CurveTrack) _CurveTrack->SetEnabled(true);
}

// Static flags outlive the component: without this, a button held at the end would still count as
// held for the next train.
void subwayController::OnDestroy() { isTrainAccelerating = isTrainReversing = false; }

void subwayController::OnStart() {
  // Counting from the start, announcements fall at 5, 35 and 65 seconds and voices at 5, 40 and
  // 75, so after the first call the two next meet at 215.
  CallEvery("AudioAnnouncements_Centrum", kFirstCall, kAnnouncementPeriod,
            &subwayController::AudioAnnouncements_Centrum);
  CallEvery("Audio_Random_Subway_Voices", kFirstCall, kVoicePeriod, &subwayController::Audio_Random_Subway_Voices);
  _CurveTrack = spline_obj->Get<CurveTrack>();
}

// The readouts work even before Enable_Update; only the engine sound waits for it. While held,
// neither changes.
void subwayController::OnStep() {
  if (held) return;
  Metro_Value();
  if (enabledupdate) RampEngine();
}

// Moves each sound by at most one rate per step, so changing the step length changes how fast the
// engine answers. With the default values, pitch goes from 0.5 to 1 in 50 steps. Forward and
// reverse sound the same.
void subwayController::RampEngine() {
  const bool driving = isTrainAccelerating || isTrainReversing;
  const float rate = driving ? rateOfPitchChange : rateOfPitchChangeSlow;
  asor_subway->SetPitch(MoveTowards(asor_subway->pitch(), driving ? movingForwardsPitch : idlePitch, rate));
  asor_subway_idle2->SetPitch(
      MoveTowards(asor_subway_idle2->pitch(), driving ? movingForwards2Pitch : idle2Pitch, rate));
  // The full-speed layer is faded by volume rather than pitch; at a rate of 0.01 it takes 100
  // steps from silence to full.
  asor_subway_fullspeed->SetVolume(MoveTowards(asor_subway_fullspeed->volume(), driving ? 1.f : 0.f, rate));
}

void subwayController::Metro_Value() {
  if (!_CurveTrack) return;
  metroPosition_value->SetText(fmt::format("{:.0f} M", _CurveTrack->metroPosTrack));
  // The speed shown is scaled by the engine's pitch, so the number climbs with the sound: a track
  // speed of 60 reads 30 at pitch 0.5 and 60 at pitch 1. The pitch is the one left by the previous
  // step, because RampEngine runs afterwards.
  metroSpeedAll = _CurveTrack->metroSpeedTrack * asor_subway->pitch();
  metroSpeed_value->SetText(fmt::format("{:.0f}", metroSpeedAll));
}

// Before the track has been fetched this is false, as it is for a speed of exactly zero.
bool subwayController::rolling() const { return _CurveTrack && _CurveTrack->metroSpeedTrack > 0; }

// Announcements and voices both test whether this object is active, so hiding the line silences
// new ones too.
void subwayController::SplineObj_On() { spline_obj->Show(); }
void subwayController::SplineObj_Off() { spline_obj->Hide(); }

void subwayController::Exit_Subyway_Unocked() {
  // CameraSubway_ON shows the front view without touching SwitchCam. Left at 1, the next ride's
  // first CameraSwitch would choose the front view again and seem to do nothing.
  SwitchCam = 0;
  CameraSubway_OFF();
  // He is set down outside while his body is still kinematic; UnparentPlayer then hands him back
  // to physics, so that happens only once he is clear of the wagon.
  characterTransform->SetPosition(outWagonTransform->position());
  UnparentPlayer();
  Hub().hud->PlayerUI_Enable();
  Hub().hud->Train_GUI_Disable();
  enterObj->Show();
  // From here SetScreen changes the screens without its sound.
  enterSubway::isInSubway = false;
  // Lets go of both buttons, so that a train left while accelerating is not driven on with nobody
  // aboard.
  isTrainAccelerating = isTrainReversing = false;
  // Pets may be absent, hence the test; the shooting and destination panel instances below are
  // used without one and must exist.
  if (petRotation::Instance) petRotation::Instance->PetsExitSubway();
  PlayerShooting::Instance->Set_Pipe_Speed();
  Hub().analytics->_Firebase_metrotrain_exit();
  DestinationPanelController::Instance->UpdateChooseDestinationBar();
}

// SwitchCam changes first and both cameras are set from it, so one of the two shows and the other
// does not, whatever was showing before.
void subwayController::CameraSwitch() {
  SwitchCam = SwitchCam == 0 ? 1 : 0;
  camFront->SetActive(SwitchCam == 0);
  camInside->SetActive(SwitchCam == 1);
  Hub().hud->InvokeCamerChangeEvent();
}

void subwayController::Subway_Horn() { Hub().sounds->Audio_Subway_Horn(); }

// A second press stops the running blink before starting another; two at once would fight over the
// same light.
void subwayController::Front_Light_Blink() {
  randomBlink = Random().Range(0, 2);
  StopSequences();
  Run(Blink());
}

// The short pattern flashes four times and lasts one second in all. The long one goes dark for
// 0.05, lights for 1.5, goes dark for 0.1 and then stays lit.
Sequence subwayController::Blink() {
  // Each pair is a time with the light off, then one with it on; the last light stays on.
  static constexpr std::array<std::array<float, 2>, 4> kShort{{{0.05f, 0.5f}, {0.1f, 0.1f}, {0.1f, 0.1f}, {0.05f, 0}}};
  static constexpr std::array<std::array<float, 2>, 4> kLong{{{0.05f, 1.5f}, {0.1f, 0}, {0, 0}, {0, 0}}};
  for (const auto& [off, on] : randomBlink == 0 ? kShort : kLong) {
    // An off time of zero marks the end of a pattern, which lets the long one fill its unused rows
    // with zeros.
    if (off == 0) break;
    frontLight->Hide();
    co_await Seconds(off);
    frontLight->Show();
    if (on > 0) co_await Seconds(on);
  }
}

void subwayController::SwitchOff_FrontLights() { frontLight->Hide(); }
void subwayController::SwitchOn_FrontLights() { frontLight->Show(); }
// The windows go dark with the texture.
void subwayController::Texture_NonLight() {
  wagonMat->mainTexture = wagonNonLight;
  wagonMat->lights = Material::Lights::kOff;
}

// Puts back both settings of Texture_NonLight; texture and lights have to change together or the
// windows would not match the wagon.
void subwayController::Texture_Light() {
  wagonMat->mainTexture = wagonLight;
  wagonMat->lights = Material::Lights::kOn;
}

// Covers the three engine layers only; the announcement and voice sources are left alone.
void subwayController::SetAudiosources(bool on) {
  for (const Ref<AudioSource>& source : {asor_subway, asor_subway_idle2, asor_subway_fullspeed}) source->SetEnabled(on);
}

void subwayController::CameraSubway_ON() {
  camFront->Show();
  camPlayer->Hide();
}

// Hides both train views, since either may be the current one after CameraSwitch.
void subwayController::CameraSubway_OFF() {
  camFront->Hide();
  camInside->Hide();
  camPlayer->Show();
}

// First half of a handover: this view replaces the player's, and CameraSubway_ON_Firsttime later
// replaces it with the front view. The player's camera is already hidden by then, so the second
// half does not touch it.
void subwayController::CameraSubway_Activate() {
  camActivate->Show();
  camPlayer->Hide();
}

void subwayController::CameraSubway_ON_Firsttime() {
  camFront->Show();
  camActivate->Hide();
}

void subwayController::ParentPlayer() {
  // He stands in the cab, carried by the wagon rather than by his own feet.
  if (const Ref<Body> body = characterTransform->Get<Body>()) body->SetKinematic(true);
  characterTransform->SetParent(&*wagonTransform);
  // Must follow SetParent, because the pose is relative to the new parent: it puts him exactly at
  // the wagon transform's origin, unturned and at scale 1.
  characterTransform->SetLocalPose({Vec3(0), kNoRotation, Vec3(1)});
}

// Sets his rotation but not his position, which the caller has to settle first, as
// Exit_Subyway_Unocked does.
void subwayController::UnparentPlayer() {
  characterTransform->SetParent(nullptr);
  characterTransform->SetRotation(outWagonTransform->rotation());
  if (const Ref<Body> body = characterTransform->Get<Body>()) body->SetKinematic(false);
}

void subwayController::SwitchOff_EnterObj() { enterObj->Hide(); }

// The station number is an index into this array, so its order must match the numbers in the
// Set_Screen methods: 2 lights Centrum and darkens the other three. The sound plays only while the
// player is aboard.
void subwayController::SetScreen(int station) {
  const std::array screens{img_screen_orvik, img_screen_tolvy, img_screen_centrum, img_screen_espanya};
  for (size_t i = 0; i < screens.size(); ++i) screens[i]->SetActive(static_cast<int>(i) == station);
  if (enterSubway::isInSubway) Hub().sounds->AudioMap_Error01();
}

void subwayController::AudioAnnouncements_Centrum() {
  // The empty test also keeps the modulo below from dividing by zero. While the line is hidden the
  // count stands still, so the round later goes on from where it stopped.
  if (!spline_obj->active() || centrum_announcements.empty()) return;
  // Announcement 0 closes each round of four.
  numberClip = (numberClip + 1) % kAnnouncementsInTurn;
  const auto index = static_cast<size_t>(numberClip) % centrum_announcements.size();
  asor_centrum->PlayOneShot(centrum_announcements[index]);
}

// Each pick is independent of the last, so unlike the announcements these follow no order and can
// repeat.
void subwayController::Audio_Random_Subway_Voices() {
  if (!spline_obj->active() || metro_voices.empty()) return;
  asor_metroAll->PlayOneShot(Random().Pick(metro_voices));
}

}  // namespace rb
