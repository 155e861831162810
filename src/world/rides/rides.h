#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/calls.h"
#include "platform/scene/component.h"

namespace rb {

class Animator;
class AudioSource;
class Body;
class BoxCollider;
class CarPath;
class Particles;

// Carries a car on a ride: lifts it onto the moving thing and sets it down again where the ride lets it off.
struct CarriedCar {
  void Take(Collider& car, Object& holder);
  // `at` is where it is set down; without one it stays where the holder is.
  void Release(const Object* at);

  Ref<Object> car;
};

// Whether the train or the plane carries the player's car, whose own controls then stay away.
bool CarOnARide();
// Ends the ride that carries the player's car, leaving it free to be moved elsewhere.
void EndCarRide();

// The freight train that takes the player's car round the coast.
class trainCAM : public Component {
 public:
  static void Describe(Schema<trainCAM>& type);
  static inline Ref<trainCAM> Instance;

  void Train_On();
  void Train_Start();
  void Train_Off();
  void Train_Stop();
  void Train_Horn();
  void Train_Cam1();
  void Train_Cam2();
  void Button_Cam1();
  void Button_Cam2();
  void Train_Barrels_Ground_On();
  void Train_Barrels_Ground_Off();
  void Train_Barrels_On();
  void Train_Barrels_Off();
  // Ends the ride without the ride's own buttons: he left the car, or it was moved off the train.
  void LetGo();

  bool isTrainOn = false;

 private:
  void OnCreate() override { Instance = this; }
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;
  // Hands the view back and leaves the car on the flatcar where the train is, as a car is left where he gets out of it;
  // its controls are the caller's business.
  void EndRide();
  void SetLights(bool on);

  Ref<Object> CamMoto, CamTrain, CamTrain2, UI_ButtonsSteering;
  Ref<CarPath> _carPathScript;
  Ref<Object> button_Train, cam1_button, cam2_button;
  Ref<AudioSource> trainHorn;
  Asset<AudioClip> horn;
  Ref<AudioSource> trainSoundGlobal;
  Ref<Object> lightsTrain, train_barrels_ground, train_barrels;
  Ref<Object> dialog_firstdrive;
  Ref<Object> carHolder;
  Ref<Object> carCameraButton;  // the car's own view button, which the train's two stand in for
  Calls boarded;                // what a car rolling on also does, such as loading the cargo
  CarriedCar carried;
};

// The cargo plane that flies the player's car round the city, until he lets it go or jumps out.
class planeCAM : public Component {
 public:
  static void Describe(Schema<planeCAM>& type);
  static inline Ref<planeCAM> Instance;

  void Plane_On();
  void Plane_Start();
  void Plane_Off();
  void Plane_Stop();
  void Plane_Eject();
  void LetGo();

  bool isPlaneOn = false;
  bool crash = false;

 private:
  void OnCreate() override { Instance = this; }
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;
  // Hands the view back and sets the car down; its controls are the caller's business.
  void EndRide();
  void SetLights(bool on);

  Ref<Object> CamMoto, CamPlane, UI_ButtonsSteering;
  Ref<CarPath> _carPathScript;
  Ref<Object> button_Plane, button_eject;
  Ref<Object> auraParticle;
  Ref<AudioSource> planeSoundGlobal;
  Asset<AudioClip> plane_engineoff;
  Ref<Body> rbPlane;
  Ref<Animator> _animator;
  Ref<Object> _transformPlane, _NodeParents;
  Ref<Object> lightsPlane;
  Ref<Object> carHolder, carExit;
  Ref<Object> carCameraButton;  // the car's own view button, which would change nothing the plane's view shows
  CarriedCar carried;
};

// A figure that rides along a street until the player's car rams it.
class grannyDestroy : public Component {
 public:
  static void Describe(Schema<grannyDestroy>& type);

  void Granny_Destroy();
  void PlayDeathFalling();

  bool once = false;

 private:
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;
  void Rammed(const Object& other);

  Ref<Object> fireExplosions;
  Ref<AudioSource> audioSource;
  Asset<AudioClip> clipExplo;
  Ref<Object> GrannyCarPath;
  Ref<Body> rigidGranny;
  Ref<Animator> animatorGranny;
};

// A train's horn, every so often.
class hornTrain : public Component {
 public:
  static void Describe(Schema<hornTrain>&) {}
  void Horn_Train();

 private:
  void OnStart() override;
  Ref<AudioSource> TrainAsource;
};

// Lets train trailers pass through.
class ignoreTrainCollision : public Component {
 public:
  static void Describe(Schema<ignoreTrainCollision>& type);

 private:
  void OnContactEnter(const Contact& contact) override;
  Ref<BoxCollider> _boxcol;
};

// The two red lamps of a level crossing, in turn.
class blinkTrainCrossroads : public Component {
 public:
  static void Describe(Schema<blinkTrainCrossroads>&) {}

 private:
  void OnStart() override;
  Sequence Blink();
  Ref<Object> leftLightRed, rightLightRed;
};

// A level crossing's bell, which rings while a train runs by.
class CrossingBell : public Component {
 public:
  static void Describe(Schema<CrossingBell>& type);

 private:
  void OnStart() override;
  Sequence Listen();
  Ref<Object> train;
  float reach = 50;  // units
  Ref<AudioSource> bell;
};

// What gives way when a train meets other traffic.
class trainOverlap : public Component {
 public:
  static void Describe(Schema<trainOverlap>&) {}

 private:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace rb
