#pragma once

#include "platform/scene/component.h"

namespace rb {

// The one camera rig of the city and the desert. It follows the player on foot as well as his car.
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
  void FPS_Cam_Pipe_Fix();
  void Cam_Car_On();
  void Cam_Car_Off();
  void MapCam_Switch();
  void MapCamOff();

  // The driving controls.
  void CarAccelForward(float amount);
  void CarAccelBack(float amount);
  void CarSteer(float amount);
  void CarHandBrake(bool held);
  void CarShift(bool held);
  void Horn_Car();
  void PoliceLightSwitch();
  void Signals_Car_TurnOFF();

  float Angle = 20;            // pitch, degrees
  bool isCameraActive = true;  // false while someone else moves the camera

 private:
  void OnCreate() override;
};

}  // namespace rb
