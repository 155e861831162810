/*
 * Lets a car that enters the train's or the plane's trigger ride along: its body is made kinematic
 * and hung under a holder, the view and buttons switch over, and a CarPath moves the carrier.
 * Train_Off, Plane_Off and LetGo all pass through EndRide, which gives the view back and releases
 * the car. OnStep watches for a player who left his car by other means and sends the plane off on
 * further flights. The smaller components handle a figure that can be rammed, a train's horn, a
 * crossing's lamps and bell, and traffic that touches a train.
 */
#include "world/rides/rides.h"

#include "core/tags.h"
#include "garage/cars/car_selector.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/driving.h"
#include "world/rides/car_path.h"

namespace rb {
namespace {

constexpr float kHornPeriod = 10;      // seconds
constexpr float kBlinkPeriod = 0.25f;  // seconds
constexpr float kRolling = 1;          // units a second: a train that creeps slower stands
constexpr float kEjectImpulse = 10000;
constexpr float kDeathFade = 0.1f;  // seconds

bool DarkOrWet() { return Prefs::Has("Weather_Night") || Prefs::Has("Weather_Rain"); }

// The car that a collider belongs to: the nearest object above it with a body.
Ref<Object> CarOf(Collider& collider) {
  // With no body above the collider the result is empty; Take then leaves the ride without a car,
  // though the view and buttons still switch.
  const Ref<Body> body = collider.object().GetInParents<Body>();
  return body ? Ref<Object>(&body->object()) : Ref<Object>();
}

void TakeInputs(const Object& car) {
  if (const Ref<VehicleControl> control = car.Get<VehicleControl>()) control->StopPointEventsWhenCrash();
}

bool OnFoot() { return carSelector::Instance && carSelector::Instance->isCharacterActive; }

// He got out of his car some other way than by the ride's buttons: he died in it, or took another from the car panel.
bool LeftTheCar(const CarriedCar& carried) { return OnFoot() || (carried.car && cars::Driven() != carried.car.get()); }

}  // namespace

bool CarOnARide() {
  return (trainCAM::Instance && trainCAM::Instance->isTrainOn) || (planeCAM::Instance && planeCAM::Instance->isPlaneOn);
}

void EndCarRide() {
  // LetGo clears the flag, so a call with no ride under way does nothing. A scene without the
  // train or the plane may have no Instance.
  if (trainCAM::Instance && trainCAM::Instance->isTrainOn) trainCAM::Instance->LetGo();
  if (planeCAM::Instance && planeCAM::Instance->isPlaneOn) planeCAM::Instance->LetGo();
}

void CarriedCar::Take(Collider& collider, Object& holder) {
  car = CarOf(collider);
  if (!car) return;
  TakeInputs(*car);
  // A kinematic body does not answer to forces, so gravity and contacts cannot shift the car on
  // its holder.
  car->Get<Body>()->SetKinematic(true);
  car->SetParent(&holder);
  car->SetLocalPose({Vec3(0), kNoRotation, car->localPose().scale});
}

void CarriedCar::Release(const Object* at) {
  if (!car) return;
  // Unhooked first, so that the carrier's motion no longer reaches the car when it is placed;
  // physics takes over last, at the final spot. Clearing car makes a second call do nothing.
  car->SetParent(nullptr);
  if (at) car->SetPose(at->position(), at->rotation());
  car->Get<Body>()->SetKinematic(false);
  car = {};
}

void trainCAM::Describe(Schema<trainCAM>& type) {
  // References given as Optional are tested before use; the others are used directly, so the scene
  // has to fill them.
  type.Field("CamMoto", &trainCAM::CamMoto)
      .Field("CamTrain", &trainCAM::CamTrain)
      .Field("CamTrain2", &trainCAM::CamTrain2)
      .Field("UI_ButtonsSteering", &trainCAM::UI_ButtonsSteering)
      .Field("_carPathScript", &trainCAM::_carPathScript)
      .Field("button_Train", &trainCAM::button_Train)
      .Field("cam1_button", &trainCAM::cam1_button)
      .Field("cam2_button", &trainCAM::cam2_button)
      .Field("trainHorn", &trainCAM::trainHorn)
      .Field("horn", &trainCAM::horn)
      .Field("trainSoundGlobal", &trainCAM::trainSoundGlobal)
      .Field("lightsTrain", &trainCAM::lightsTrain)
      .Field("train_barrels_ground", &trainCAM::train_barrels_ground)
      .Field("train_barrels", &trainCAM::train_barrels)
      .Field("dialog_firstdrive", &trainCAM::dialog_firstdrive)
      .Optional("carHolder", &trainCAM::carHolder)
      .Optional("carCameraButton", &trainCAM::carCameraButton)
      .Field("boarded", &trainCAM::boarded)
      .Shown("isTrainOn", &trainCAM::isTrainOn)
      .Operation("Train_On", &trainCAM::Train_On)
      .Operation("Train_Start", &trainCAM::Train_Start)
      .Operation("Train_Off", &trainCAM::Train_Off)
      .Operation("Train_Stop", &trainCAM::Train_Stop)
      .Operation("Train_Horn", &trainCAM::Train_Horn)
      .Operation("Train_Cam1", &trainCAM::Train_Cam1)
      .Operation("Train_Cam2", &trainCAM::Train_Cam2)
      .Operation("Button_Cam1", &trainCAM::Button_Cam1)
      .Operation("Button_Cam2", &trainCAM::Button_Cam2)
      .Operation("Train_Barrels_Ground_On", &trainCAM::Train_Barrels_Ground_On)
      .Operation("Train_Barrels_Ground_Off", &trainCAM::Train_Barrels_Ground_Off)
      .Operation("Train_Barrels_On", &trainCAM::Train_Barrels_On)
      .Operation("Train_Barrels_Off", &trainCAM::Train_Barrels_Off);
}

void trainCAM::OnTriggerEnter(Collider& other) {
  // A car with several colliders can enter more than once; isTrainOn lets the first one board it
  // and turns the rest away.
  if (!other.HasTag(tags::kCar) || isTrainOn) return;
  if (carHolder) carried.Take(other, *carHolder);
  Train_On();
  boarded.Fire();
  // The key marks the dialog as shown, so it appears on the first ride and not on later ones, for
  // as long as the key is kept.
  if (!Prefs::Has("FirstDialog_TrainDrive")) {
    dialog_firstdrive->Show();
    Prefs::SetString("FirstDialog_TrainDrive", "fdtd");
  }
}

void trainCAM::Train_On() {
  CamMoto->Hide();
  CamTrain->Show();
  CamTrain2->Hide();
  UI_ButtonsSteering->Hide();
  trainSoundGlobal->SetEnabled(true);
  _carPathScript->SetEnabled(true);
  Train_Start();
  button_Train->Show();
  if (carCameraButton) carCameraButton->Hide();
  // The ride opens in the first view, so the button on offer is the one to the second.
  Button_Cam2();
  isTrainOn = true;
  if (carried.car) TakeInputs(*carried.car);
  if (DarkOrWet()) SetLights(true);
}

// Usable by itself after Train_Stop: the path was slowed, not ended, so raising the speed moves
// the train on from where it stands.
void trainCAM::Train_Start() {
  _carPathScript->TrainStart_CarPath();
  trainSoundGlobal->Play();
}

// Leaves the train's speed and sound untouched, whereas LetGo calls Train_Stop as well.
void trainCAM::Train_Off() {
  UI_ButtonsSteering->Show();
  EndRide();
}

// Otherwise the ride's buttons would stay on his HUD on foot or in the other car, and the train would take the car
// away. The other car's controls, held back while the ride went on, come back with its end.
void trainCAM::OnStep() {
  if (isTrainOn && LeftTheCar(carried)) LetGo();
}

void trainCAM::LetGo() {
  Train_Stop();
  dialog_firstdrive->Hide();
  EndRide();
  // On foot there is nothing to steer, so the steering buttons stay hidden.
  if (!OnFoot()) UI_ButtonsSteering->Show();
}

void trainCAM::EndRide() {
  CamMoto->Show();
  CamTrain->Hide();
  CamTrain2->Hide();
  Button_Cam1();
  button_Train->Hide();
  if (carCameraButton) carCameraButton->Show();
  isTrainOn = false;
  carried.Release(nullptr);
  if (DarkOrWet()) SetLights(false);
}

void trainCAM::Train_Stop() {
  _carPathScript->TrainStop_CarPath();
  trainSoundGlobal->Stop();
}

void trainCAM::Train_Horn() { trainHorn->PlayOneShot(horn); }

// Changes the view alone; Button_Cam1 and Button_Cam2 switch the button separately.
void trainCAM::Train_Cam1() {
  CamTrain->Show();
  CamTrain2->Hide();
}

void trainCAM::Train_Cam2() {
  CamTrain2->Show();
  CamTrain->Hide();
}

// Each view's button leads to the other view.
void trainCAM::Button_Cam1() {
  cam1_button->Show();
  cam2_button->Hide();
}

void trainCAM::Button_Cam2() {
  cam2_button->Show();
  cam1_button->Hide();
}

void trainCAM::Train_Barrels_Ground_On() { train_barrels_ground->Show(); }
void trainCAM::Train_Barrels_Ground_Off() { train_barrels_ground->Hide(); }
void trainCAM::Train_Barrels_On() { train_barrels->Show(); }
void trainCAM::Train_Barrels_Off() { train_barrels->Hide(); }
void trainCAM::SetLights(bool on) { lightsTrain->SetActive(on); }

void planeCAM::Describe(Schema<planeCAM>& type) {
  // The path is tested wherever it is used, although it is not Optional, because Plane_Stop and
  // Plane_Eject destroy it in mid-game.
  type.Field("CamMoto", &planeCAM::CamMoto)
      .Field("CamPlane", &planeCAM::CamPlane)
      .Field("UI_ButtonsSteering", &planeCAM::UI_ButtonsSteering)
      .Field("_carPathScript", &planeCAM::_carPathScript)
      .Field("button_Plane", &planeCAM::button_Plane)
      .Field("button_eject", &planeCAM::button_eject)
      .Field("auraParticle", &planeCAM::auraParticle)
      .Field("planeSoundGlobal", &planeCAM::planeSoundGlobal)
      .Field("plane_engineoff", &planeCAM::plane_engineoff)
      .Field("rbPlane", &planeCAM::rbPlane)
      .Optional("_animator", &planeCAM::_animator)
      .Field("_transformPlane", &planeCAM::_transformPlane)
      .Field("_NodeParents", &planeCAM::_NodeParents)
      .Field("lightsPlane", &planeCAM::lightsPlane)
      .Optional("carHolder", &planeCAM::carHolder)
      .Optional("carExit", &planeCAM::carExit)
      .Optional("carCameraButton", &planeCAM::carCameraButton)
      .Shown("isPlaneOn", &planeCAM::isPlaneOn)
      .Shown("crash", &planeCAM::crash)
      .Operation("Plane_On", &planeCAM::Plane_On)
      .Operation("Plane_Start", &planeCAM::Plane_Start)
      .Operation("Plane_Off", &planeCAM::Plane_Off)
      .Operation("Plane_Stop", &planeCAM::Plane_Stop)
      .Operation("Plane_Eject", &planeCAM::Plane_Eject);
}

void planeCAM::OnTriggerEnter(Collider& other) {
  // After an ejection, or once Plane_Stop has destroyed the path, no car can board through the
  // trigger any more.
  if (!other.HasTag(tags::kCar) || isPlaneOn || crash || !_carPathScript) return;
  if (carHolder) carried.Take(other, *carHolder);
  Plane_On();
}

void planeCAM::Plane_On() {
  CamMoto->Hide();
  CamPlane->Show();
  UI_ButtonsSteering->Hide();
  // The plane may have lost its path already.
  if (_carPathScript) _carPathScript->SetEnabled(true);
  Plane_Start();
  button_Plane->Show();
  if (carCameraButton) carCameraButton->Hide();
  isPlaneOn = true;
  if (carried.car) TakeInputs(*carried.car);
  if (DarkOrWet()) SetLights(true);
}

// Sound alone: the first flight comes from enabling the path, whose own start sets it off, and
// later ones from FollowAgain in OnStep.
void planeCAM::Plane_Start() { planeSoundGlobal->Play(); }

void planeCAM::Plane_Off() {
  UI_ButtonsSteering->Show();
  EndRide();
}

void planeCAM::OnStep() {
  // As for the train: the plane flies on without him.
  if (isPlaneOn && LeftTheCar(carried)) LetGo();
  // Each flight ends back on the runway. With a car on board it takes off again; without one it waits there, its
  // engine off, for the next, instead of circling the city for good.
  if (!_carPathScript || !_carPathScript->enabled() || _carPathScript->following()) return;
  // A path not yet started also reads as not following; FollowAgain then returns early because it
  // has no points. A path with Repeat set stays following from lap to lap and does not get here.
  if (isPlaneOn) {
    _carPathScript->FollowAgain();
  } else if (planeSoundGlobal->isPlaying()) {
    planeSoundGlobal->Stop();
  }
}

void planeCAM::LetGo() {
  EndRide();
  if (!OnFoot()) UI_ButtonsSteering->Show();
}

void planeCAM::EndRide() {
  CamMoto->Show();
  CamPlane->Hide();
  button_Plane->Hide();
  if (carCameraButton) carCameraButton->Show();
  isPlaneOn = false;
  // Set down at carExit after an ordinary flight; without one, or after a crash, the car stays
  // where the plane has carried it.
  carried.Release(carExit && !crash ? &*carExit : nullptr);
  if (DarkOrWet()) SetLights(false);
}

void planeCAM::Plane_Stop() {
  if (_carPathScript) _carPathScript->PlaneStop_CarPath();
  planeSoundGlobal->Stop();
}

// Turns the plane from a guided object into a falling one. The ride itself goes on: isPlaneOn and
// the carried car stay as they are until EndRide, which reads crash to choose where the car is
// left.
void planeCAM::Plane_Eject() {
  crash = true;
  auraParticle->Hide();
  button_eject->Hide();
  // Animator and path could both go on posing the plane against the physics, so they are stopped
  // before the body is set free.
  if (_animator) _animator->SetEnabled(false);
  planeSoundGlobal->Stop();
  planeSoundGlobal->PlayOneShot(plane_engineoff);
  if (_carPathScript) _carPathScript->PlaneStop_CarPath();
  // A kinematic body takes no impulse, so this has to come before the push.
  rbPlane->SetKinematic(false);
  rbPlane->AddImpulse(_transformPlane->forward() * kEjectImpulse);
  _NodeParents->Hide();
}

void planeCAM::SetLights(bool on) { lightsPlane->SetActive(on); }

void grannyDestroy::Describe(Schema<grannyDestroy>& type) {
  type.Field("fireExplosions", &grannyDestroy::fireExplosions)
      .Field("audioSource", &grannyDestroy::audioSource)
      .Field("clipExplo", &grannyDestroy::clipExplo)
      .Field("GrannyCarPath", &grannyDestroy::GrannyCarPath)
      .Field("rigidGranny", &grannyDestroy::rigidGranny)
      .Field("animatorGranny", &grannyDestroy::animatorGranny)
      .Shown("once", &grannyDestroy::once)
      .Operation("Granny_Destroy", &grannyDestroy::Granny_Destroy)
      .Operation("PlayDeathFalling", &grannyDestroy::PlayDeathFalling);
}

void grannyDestroy::OnContactEnter(const Contact& contact) { Rammed(contact.other); }
void grannyDestroy::OnTriggerEnter(Collider& other) { Rammed(other.object()); }

void grannyDestroy::Rammed(const Object& other) {
  if (once || !other.HasTag(tags::kCar)) return;
  // One hit can arrive through both callbacks and from several colliders; the flag lets the first
  // of them through and no other.
  once = true;
  Granny_Destroy();
}

void grannyDestroy::Granny_Destroy() {
  // Physics has to be allowed to move the body, and the path below has to stop, or Follow would
  // keep putting the figure back on its way.
  rigidGranny->SetKinematic(false);
  PlayDeathFalling();
  fireExplosions->Show();
  audioSource->PlayOneShot(clipExplo);
  if (const Ref<CarPath> path = GrannyCarPath->Get<CarPath>()) {
    path->StopCarPath();
    path->SetEnabled(false);
  }
}

// Blends into the state called idle over 0.1 seconds; the fall itself is left to the body that
// Granny_Destroy has set free.
void grannyDestroy::PlayDeathFalling() { animatorGranny->CrossFade("idle", kDeathFade); }

void hornTrain::OnStart() {
  TrainAsource = Get<AudioSource>();
  CallEvery("Horn_Train", 0, kHornPeriod, &hornTrain::Horn_Train);
}

void hornTrain::Horn_Train() { TrainAsource->Play(); }

void ignoreTrainCollision::Describe(Schema<ignoreTrainCollision>& type) {
  type.Field("_boxcol", &ignoreTrainCollision::_boxcol);
}

void ignoreTrainCollision::OnContactEnter(const Contact& contact) {
  // From the first touch by a trailer the box is a trigger and blocks nothing; nothing here makes
  // it solid again.
  if (contact.other.HasTag(tags::kTrainTrailer)) _boxcol->SetTrigger(true);
}

void blinkTrainCrossroads::OnStart() {
  leftLightRed = object().FindDescendant("flare_image_red_blink");
  rightLightRed = object().FindDescendant("flare_image_red_blink_right");
  // Either lamp missing means no blinking at all, which lets Blink use both without a test.
  if (leftLightRed && rightLightRed) Run(Blink());
}

Sequence blinkTrainCrossroads::Blink() {
  // Flipping one lamp alone sets them against each other: with both lit at first, the right goes
  // out, and from then on each round swaps them. This counts on the two starting alike.
  rightLightRed->SetActive(!rightLightRed->activeSelf());
  while (true) {
    co_await Seconds(kBlinkPeriod);
    leftLightRed->SetActive(!leftLightRed->activeSelf());
    rightLightRed->SetActive(!rightLightRed->activeSelf());
  }
}

void CrossingBell::Describe(Schema<CrossingBell>& type) {
  type.Field("train", &CrossingBell::train).Field("reach", &CrossingBell::reach);
}

void CrossingBell::OnStart() {
  bell = Get<AudioSource>();
  if (train) Run(Listen());
}

// The lamps blink all the time; the bell is heard only when there is a train to warn of, not from one that waits.
Sequence CrossingBell::Listen() {
  Vec3 last = train->position();
  while (true) {
    co_await Seconds(kBlinkPeriod);
    const Vec3 now = train->position();
    // At 8 units a second the train covers 2 units between looks, well over the limit of 1 * 0.25
    // = 0.25; halted, at 0.01, it covers 0.0025 and counts as standing.
    const bool rolling = Distance(now, last) > kRolling * kBlinkPeriod;
    last = now;
    if (rolling && Distance(now, position()) < reach) {
      // Asked four times a second, so a bell that already rings is left alone instead of being
      // started anew.
      if (!bell->isPlaying()) bell->Play();
    } else if (bell->isPlaying()) {
      bell->Stop();
    }
  }
}

void trainOverlap::OnTriggerEnter(Collider& other) {
  const Object& what = other.object();
  if (what.name() == "road" || what.HasTag(tags::kCar)) return;
  // A tram outlasts this object, while police traffic is itself removed; the road, cars and
  // whatever else touches it change nothing.
  if (what.HasTag(tags::kTram)) {
    Destroy(object());
  } else if (what.HasTag(tags::kPolice)) {
    Destroy(other.object());
  }
}

}  // namespace rb
