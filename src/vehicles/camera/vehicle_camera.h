#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "platform/data/assets.h"
#include "vehicles/car/car_parts.h"
#include "vehicles/car_table.h"

namespace rb {

class AudioClip;
class AudioSource;
class Camera;
class TouchCamera;
class VehicleControl;

// The one camera rig of the city and the desert. It follows the player on foot as well as his car, and since it knows
// which car that is, the driving HUD works through it. Its views are in vehicle_camera.cpp, its motion in
// camera_follow.cpp, the HUD in driving_hud.cpp and the map in map_view.cpp.
class VehicleCamera : public Component {
 public:
  static void Describe(Schema<VehicleCamera>& type);
  static inline Ref<VehicleCamera> Instance;
  static inline bool isSignalOn = false;  // the driven car's emergency lights are on

  // To be called after every change of car, and on going on foot.
  void Target_Choose();
  void SwitchView_Choose();
  void Speedometer_Choose();
  void CameraCheck_Nearplane();

  // Hides the body parts that block the cockpit view, or shows them all again.
  void Manage_Kratka_Car();
  void Manage_Kratka_All_ON();

  void CameraSwitch();
  void SwitchView_Character_Choose();
  void FPS_Cam_Pipe_Fix();
  void Cam_Car_On() { isCarCamChooseOn = true; }
  void Cam_Car_Off() { isCarCamChooseOn = false; }
  void Wait_Before_SmoothCam();
  void CameraCrash();
  void CameraAfterCrash();
  void SetDragToHigh();
  void SetDragToZero();

  void MapCam_Switch();
  void MapCamOff();
  bool mapShown() const { return mapcamSwitch == 1; }
  // Only the change of camera and HUD, without the pause.
  void MapCam();
  void MapCam_Off();

  // The driving controls.
  void CarAccelForward(float amount);
  void CarAccelBack(float amount);
  void CarSteer(float amount);
  void CarHandBrake(bool held);
  void CarShift(bool held);
  void Horn_Car();
  void PoliceLightSwitch();
  void Signals_Car_TurnOFF();
  // Of the car driven last, km/h.
  float CarSpeedJumpCheck() const;
  // Where it stands, in the view chosen on foot, for someone there when nothing is in the way: where a camera flown in
  // hands over to it.
  Pose OnFootPose(const Pose& feet) const;

  float Angle = 20;               // pitch, degrees
  bool isCameraActive = true;     // false while someone else moves the camera
  Ref<Object> target;             // what it follows
  Ref<VehicleControl> carScript;  // the car driven last

 private:
  // A car view. Those between the first and the last stand on the car's mount points.
  struct View {
    std::string_view key, marker;  // how it is saved
    bool cockpit = false;
  };
  static constexpr int kChase = 0;
  static constexpr int kFarChase = 4;  // the city only
  static constexpr int kCloseBehind = 1, kFirstPerson = 2;

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

  static std::span<const View> Views();
  void ShowView(int view);
  void NextViewOnFoot();
  Ref<CarParts> SelectedCar() const;

  // The view chosen on foot: where it stands, or stands `above` and behind, and which way it looks.
  struct OnFootAim {
    Vec3 at;
    Quat rotation;
    std::optional<float> above;
  };
  OnFootAim AimOnFoot(const Pose& feet) const;
  void FollowOnFoot();
  void FollowCar();
  // False when the car had to be put back.
  bool KeepToTheLane(const Pose& car);
  void TurnTowards(Quat rotation, float rate);
  void StandBehind(Vec3 feet, float above);

  void ShowReadouts();
  float IfFuelled(float amount) const;
  void Signals_Car();
  void ShowMap(bool shown);

  std::array<Ref<CarParts>, cars::kCount> cars_;  // by index; the desert destroys all but one
  Ref<Object> playerTarget;
  ChaseView onFoot{4.66f, 2.69f, 9.74f, 14.41f};
  std::vector<Ref<Object>> cameraCharacterSwitchView;  // close behind, first person
  float smooth = 0.3f;                                 // seconds, of the desert's chase view
  float distance_long_value = 24;
  float swipeTurnRate = 5;  // a second; how closely it follows a player who aims by swiping
  LayerMask lineOfSightMask;
  Ref<Text> speedText;
  Ref<Object> SpeedometerGUI;
  Ref<Object> sheriffHorn;  // a control that only that car has
  Ref<Camera> Cam_Moto, Cam_Map;
  Ref<TouchCamera> touchcamera;
  Ref<AudioSource> audioSourceCam;
  Asset<AudioClip> rotSound, horn_car;

  int bikeNumber = cars::kOnFoot;
  int Switch = kChase;
  int SwitchCharacter = kChase;
  float distance = 5;
  float distance_onstart = 20;
  float height = 1;
  float clearDistance = kInfinity;  // how far back the walls have lately let it go
  float yVelocity = 0;
  Vec3 originalPosCamFPS{0};
  Ref<Text> speedometerTxt, gearTxt;
  bool showsMph = false;
  int shownSpeed = -1;
  int PLValue = 0;
  int mapcamSwitch = 0;
  bool isCarCamChooseOn = false;
  bool isCrashedCar = false;
};

}  // namespace rb
