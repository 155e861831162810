/*
 * Plays the opening flight and then hands the game to the player. Opening sets the scene and
 * schedules StartCamMove; while startCam is set, OnFrame glides the camera to its goal and then
 * starts CameraSequence, which leads to FinalStep and HandOver. SkipIntro jumps to the same ending
 * from wherever the flight stands. The flag planeCrashDone stops the per-frame work, and the saved
 * Plane_Crash_Done keeps the flight from playing again. The two smaller classes jitter a camera
 * and put the player and the buggy in their places.
 */
#include "world/tutorial/plane_intro.h"

#include "core/hub/hub_hud.h"
#include "core/hub/map_manager.h"
#include "core/player/player_movement.h"
#include "garage/skins/skin_table.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"
#include "world/tutorial/tutorial_manager.h"

namespace rb {
namespace {

// Calls are cancelled by the name they were scheduled under, so both sides have to use these
// constants.
constexpr std::string_view kBlinkCall = "BlinkWingLight_Start";
constexpr std::string_view kGlideCall = "StartCamMove";
constexpr float kBlinkPeriod = 2.5f;  // seconds
constexpr float kOpeningDelay = 0.25f;
constexpr float kGlideDelay = 1.5f;
// Smaller than kNukeDistance, so the nuke goes off during the last unit of the glide, before the
// camera arrives.
constexpr float kGlideArrived = 0.1f;  // units
constexpr float kNukeDistance = 1;
constexpr float kSwayPitch = 10;  // degrees
// Radians a second: one full sway takes 2 * pi / 0.55, about 11.4 seconds, slightly longer than
// the stay at the crash site.
constexpr float kSwayRate = 0.55f;
constexpr float kCrashSiteSeconds = 10;
constexpr Vec3 kWingLightAfterTurn{-1.95f, -4.35f, -0.86f};

mapManager& Hub() { return *mapManager::Instance; }

}  // namespace

// Only playerAnim may be absent, which is why the code tests it for null before each use.
void planeIntro::Describe(Schema<planeIntro>& type) {
  type.Field("wingLight", &planeIntro::wingLight)
      .Field("insideLight", &planeIntro::insideLight)
      .Field("cameraPeople", &planeIntro::cameraPeople)
      .Field("endPosCam", &planeIntro::endPosCam)
      .Field("speedCam", &planeIntro::speedCam)
      .Field("cameraSecond", &planeIntro::cameraSecond)
      .Field("cameraAfterCrash", &planeIntro::cameraAfterCrash)
      .Field("mainCamDefault", &planeIntro::mainCamDefault)
      .Optional("playerAnim", &planeIntro::playerAnim)
      .Field("mainPlayer", &planeIntro::mainPlayer)
      .Field("mainSound", &planeIntro::mainSound)
      .Field("panicSounds", &planeIntro::panicSounds)
      .Field("nukeParticle", &planeIntro::nukeParticle)
      .Field("exploParticle", &planeIntro::exploParticle)
      .Field("fireParticle", &planeIntro::fireParticle)
      .Field("zombieObject", &planeIntro::zombieObject)
      .Field("person2", &planeIntro::person2)
      .Field("_ImageFade", &planeIntro::_ImageFade)
      .Field("_ImageFade2", &planeIntro::_ImageFade2)
      .Field("_ImageFade3", &planeIntro::_ImageFade3)
      .Field("_ImageFadeIntro", &planeIntro::_ImageFadeIntro)
      .Field("_ImageFadeAfterCrash", &planeIntro::_ImageFadeAfterCrash)
      .Field("_ImageFadeInStart", &planeIntro::_ImageFadeInStart)
      .Field("_cameraShake", &planeIntro::_cameraShake)
      .Field("PlanePartOne", &planeIntro::PlanePartOne)
      .Field("PlaneAllObjs", &planeIntro::PlaneAllObjs)
      .Field("fireSoundCrashPlace", &planeIntro::fireSoundCrashPlace)
      .Field("button_skip", &planeIntro::button_skip)
      .Shown("planeCrashDone", [](const planeIntro& intro) { return intro.planeCrashDone; })
      .Operation("SkipIntro", &planeIntro::SkipIntro)
      .Operation("StartCamMove", &planeIntro::StartCamMove)
      .Operation("BlinkWingLight_Start", &planeIntro::BlinkWingLight_Start)
      .Operation("Start_Nuke", &planeIntro::Start_Nuke);
}

void planeIntro::OnStart() {
  // With the flight already seen, or in multiplayer, the scene goes straight to its state after
  // the crash: OnFrame stays idle, and the crash site's fire sound is on, as it is after a played
  // or skipped flight.
  if (Prefs::Has("Plane_Crash_Done") || Hub().isMultiplayerGamplay) {
    planeCrashDone = true;
    fireSoundCrashPlace->Show();
    return;
  }
  // He boards in the outfit he chose in the menu.
  if (playerAnim) playerAnim->Get<ModelRenderer>()->SetModel(skins::ModelOf(skins::Worn()));
  ShowOverlays(true);
  Run(Opening());
  CallEvery(kBlinkCall, 0, kBlinkPeriod, &planeIntro::BlinkWingLight_Start);
  PlanePartOne->Show();
  planeCrashDone = false;
}

void planeIntro::ShowOverlays(bool shown) {
  for (const Ref<Object>& overlay : {_ImageFade, _ImageFade2, _ImageFade3}) overlay->SetActive(shown);
}

Sequence planeIntro::Opening() {
  Hub().hud->PlayerUI_Disable_OnIntro();
  // At once: a pause tapped before the cabin shows would bring the whole HUD back over the flight.
  Hub().hud->Intro_UI_Off();
  co_await Seconds(kOpeningDelay);
  button_skip->Show();
  _ImageFadeInStart->Show();
  // The delay counts from here, so the glide begins about 1.75 seconds after OnStart. As a
  // scheduled call and not a step of this sequence, it has to be cancelled by name in SkipIntro.
  CallAfter(kGlideCall, kGlideDelay, &planeIntro::StartCamMove);
  mainCamDefault->Hide();
  mainPlayer->Hide();
  cameraPeople->Show();
  mainSound->Show();
}

void planeIntro::BlinkWingLight_Start() { Run(Blink()); }

// The light is lit only from 1.5 to 2 seconds into a run. A run lasts 3.5 seconds but a new one
// starts every 2.5, so they overlap; the light is already off during the closing wait, and the
// overlap does not change the rhythm.
Sequence planeIntro::Blink() {
  wingLight->Hide();
  co_await Seconds(1.5f);
  wingLight->Show();
  co_await Seconds(0.5f);
  wingLight->Hide();
  co_await Seconds(1.5f);
}

void planeIntro::Start_Nuke() {
  // OnFrame calls this on every frame near the goal, and only the first call gets past here.
  if (std::exchange(doOnceNuke, true)) return;
  nukeParticle->Show();
}

void planeIntro::OnFrame() {
  if (planeCrashDone) return;
  if (startCam) {
    const Vec3 from = cameraPeople->position();
    const Vec3 to = endPosCam->position();
    const float left = glm::distance(from, to);
    // Capped at what is left, so a long frame cannot overshoot. With 3 units left, a speed of 2
    // and a frame of 0.5 seconds, the stride is 1 and the camera covers a third of the way.
    const float stride = std::min(left, speedCam * Time::delta());
    if (left > 0) cameraPeople->SetPosition(from + (to - from) * (stride / left));
    const float distance = glm::distance(cameraPeople->position(), to);
    if (distance < kGlideArrived) {
      // Cleared first, so that CameraSequence starts only once.
      startCam = false;
      // Enabling makes the shake record its resting position, so this waits until the glide is
      // over.
      if (const Ref<CameraShake> shake = cameraPeople->Get<CameraShake>()) shake->SetEnabled(true);
      cameraSequence = Run(CameraSequence());
    }
    if (distance < kNukeDistance) Start_Nuke();
  }
  if (startPlayerShake) {
    // The angle comes from the clock and not from the previous frame, so the sway does not depend
    // on the frame rate.
    cameraAfterCrash->SetRotation(Euler(kSwayPitch * std::sin(kSwayRate * Time::now()), 0, 0));
  }
}

// Counted from the camera's arrival, the view changes at 1 second, the explosion comes at 7, the
// zombie at 11.5, the fade at 14.5 and the crash site at 18. The waits add up, so changing one
// moves everything after it. In between, the shake grows in steps from 0.002 to 0.05.
Sequence planeIntro::CameraSequence() {
  co_await Seconds(1);
  cameraPeople->Hide();
  cameraSecond->Show();
  wingLight->SetLocalPosition(kWingLightAfterTurn);
  co_await Seconds(3);
  _cameraShake->shakeAmount = 0.002f;
  co_await Seconds(1.5f);
  _cameraShake->shakeAmount = 0.005f;
  co_await Seconds(1.5f);
  CancelCalls(kBlinkCall);
  exploParticle->Show();
  if (playerAnim) playerAnim->SetTrigger("startShake");
  person2->Hide();
  insideLight->Hide();
  co_await Seconds(0.25f);
  _cameraShake->shakeAmount = 0.011f;
  fireParticle->Show();
  co_await Seconds(0.25f);
  panicSounds->Show();
  co_await Seconds(4);
  zombieObject->Show();
  co_await Seconds(2);
  _cameraShake->shakeAmount = 0.05f;
  co_await Seconds(1);
  _ImageFadeIntro->Show();
  co_await Seconds(3.5f);
  _ImageFade->Hide();
  fireSoundCrashPlace->Show();
  _ImageFadeAfterCrash->Show();
  cameraSecond->Hide();
  cameraAfterCrash->Show();
  // OnFrame sways the crash camera from here until FinalStep or SkipIntro clears the flag.
  startPlayerShake = true;
  PlanePartOne->Hide();
  Run(FinalStep());
}

Sequence planeIntro::FinalStep() {
  co_await Seconds(kCrashSiteSeconds);
  // Saved only after the stay at the crash site, so a player who quits during the flight sees it
  // from the start next time.
  Prefs::SetString("Plane_Crash_Done", "pcdone");
  button_skip->Hide();
  cameraAfterCrash->Hide();
  startPlayerShake = false;
  planeCrashDone = true;
  HandOver();
  ShowOverlays(false);
  PlaneAllObjs->Hide();
}

// Both endings come through here. It brings back the player and main camera that Opening hid,
// along with the HUD, and starts the tutorial, so it should run once for each intro.
void planeIntro::HandOver() {
  mainPlayer->Show();
  mainCamDefault->Show();
  Hub().hud->AfterIntro_UI_On();
  tutorialManager::Instance->Tutorial_Start();
  PlayerMovement::Instance->StartJoyReferences();
}

void planeIntro::SkipIntro() {
  Prefs::SetString("Plane_Crash_Done", "pcdone");
  button_skip->Hide();
  // The blink and the glide are scheduled calls, cancelled separately from the sequences stopped
  // below. A glide call left waiting could still fire after the player has taken over.
  CancelCalls(kBlinkCall);
  CancelCalls(kGlideCall);
  // What is left of the flight would bring the crash camera back and start the tutorial a second time.
  StopSequences();
  // Either flag may be set, depending on how far the flight had come.
  startCam = startPlayerShake = false;
  planeCrashDone = true;
  ShowOverlays(false);
  fireSoundCrashPlace->Show();
  // The skip button stays up during the stay at the crash site, so this camera may be the one
  // showing.
  cameraAfterCrash->Hide();
  HandOver();
  PlaneAllObjs->Hide();
  Hub().analytics->_Firebase_tutorial_intro_skipped();
}

void CameraShake::Describe(Schema<CameraShake>& type) {
  type.Field("camTransform", &CameraShake::camTransform)
      .Field("shakeAmount", &CameraShake::shakeAmount)
      .Field("decreaseFactor", &CameraShake::decreaseFactor)
      .Field("shakeDuration", &CameraShake::shakeDuration);
}

// Each frame's jitter is added to this position and not to the last one, so the camera does not
// drift away.
void CameraShake::OnEnable() { originalPos = camTransform->localPosition(); }

void CameraShake::OnFrame() {
  camTransform->SetLocalPosition(originalPos + Random().InsideSphere() * shakeAmount);
  shakeDuration -= Time::delta() * decreaseFactor;
}

void positionManager::Describe(Schema<positionManager>& type) {
  type.Field("mainChar", &positionManager::mainChar)
      .Field("duneBuggy", &positionManager::duneBuggy)
      .Field("pl_pos_aftercrash", &positionManager::pl_pos_aftercrash)
      .Field("pl_pos_tutorial", &positionManager::pl_pos_tutorial)
      .Field("buggy_pos_tutorial", &positionManager::buggy_pos_tutorial)
      .Operation("Pos_After_Intro", &positionManager::Pos_After_Intro)
      .Operation("Pos_After_Tutorial", &positionManager::Pos_After_Tutorial)
      .Operation("Pos_Default", &positionManager::Pos_Default);
}

void positionManager::OnStart() {
  // Only a first single-player start moves anything; otherwise both stay where the scene put them.
  // On that first start planeIntro writes its key much later, so it does not matter which of the
  // two starts first.
  if (!Prefs::Has("Plane_Crash_Done") && !Prefs::Has("Tutorial_Passed") &&
      !mapManager::Instance->isMultiplayerGamplay) {
    Pos_After_Intro();
  }
}

namespace {
void PutAt(Object& thing, const Object& spot) { thing.SetPose(spot.position(), spot.rotation()); }
}  // namespace

void positionManager::Pos_After_Intro() {
  PutAt(*mainChar, *pl_pos_aftercrash);
  PutAt(*duneBuggy, *buggy_pos_tutorial);
}

// The buggy goes to the same spot as after the intro; only the player's place differs.
void positionManager::Pos_After_Tutorial() {
  PutAt(*mainChar, *pl_pos_tutorial);
  PutAt(*duneBuggy, *buggy_pos_tutorial);
}

}  // namespace rb
