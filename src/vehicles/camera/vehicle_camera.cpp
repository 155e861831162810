#include "vehicles/camera/vehicle_camera.h"

#include "platform/scene/schema.h"

namespace rb {

void VehicleCamera::Describe(Schema<VehicleCamera>& type) {
  type.Static("isSignalOn", isSignalOn)
      .Shown("Angle", &VehicleCamera::Angle)
      .Shown("isCameraActive", &VehicleCamera::isCameraActive)
      .Operation("Target_Choose", &VehicleCamera::Target_Choose)
      .Operation("SwitchView_Choose", &VehicleCamera::SwitchView_Choose)
      .Operation("Speedometer_Choose", &VehicleCamera::Speedometer_Choose)
      .Operation("CameraCheck_Nearplane", &VehicleCamera::CameraCheck_Nearplane)
      .Operation("Manage_Kratka_Car", &VehicleCamera::Manage_Kratka_Car)
      .Operation("Manage_Kratka_All_ON", &VehicleCamera::Manage_Kratka_All_ON)
      .Operation("CameraSwitch", &VehicleCamera::CameraSwitch)
      .Operation("FPS_Cam_Pipe_Fix", &VehicleCamera::FPS_Cam_Pipe_Fix)
      .Operation("Cam_Car_On", &VehicleCamera::Cam_Car_On)
      .Operation("Cam_Car_Off", &VehicleCamera::Cam_Car_Off)
      .Operation("MapCam_Switch", &VehicleCamera::MapCam_Switch)
      .Operation("MapCamOff", &VehicleCamera::MapCamOff)
      .Operation("CarAccelForward", &VehicleCamera::CarAccelForward)
      .Operation("CarAccelBack", &VehicleCamera::CarAccelBack)
      .Operation("CarSteer", &VehicleCamera::CarSteer)
      .Operation("CarHandBrake", &VehicleCamera::CarHandBrake)
      .Operation("CarShift", &VehicleCamera::CarShift)
      .Operation("Horn_Car", &VehicleCamera::Horn_Car)
      .Operation("PoliceLightSwitch", &VehicleCamera::PoliceLightSwitch)
      .Operation("Signals_Car_TurnOFF", &VehicleCamera::Signals_Car_TurnOFF);
}

void VehicleCamera::OnCreate() { Instance = this; }

void VehicleCamera::Target_Choose() {}          // TODO(#7)
void VehicleCamera::SwitchView_Choose() {}      // TODO(#7)
void VehicleCamera::Speedometer_Choose() {}     // TODO(#7)
void VehicleCamera::CameraCheck_Nearplane() {}  // TODO(#7)
void VehicleCamera::Manage_Kratka_Car() {}      // TODO(#7)
void VehicleCamera::Manage_Kratka_All_ON() {}   // TODO(#7)
void VehicleCamera::CameraSwitch() {}           // TODO(#7)
void VehicleCamera::FPS_Cam_Pipe_Fix() {}       // TODO(#7)
void VehicleCamera::Cam_Car_On() {}             // TODO(#7)
void VehicleCamera::Cam_Car_Off() {}            // TODO(#7)
void VehicleCamera::MapCam_Switch() {}          // TODO(#7)
void VehicleCamera::MapCamOff() {}              // TODO(#7)
void VehicleCamera::CarAccelForward(float) {}   // TODO(#7)
void VehicleCamera::CarAccelBack(float) {}      // TODO(#7)
void VehicleCamera::CarSteer(float) {}          // TODO(#7)
void VehicleCamera::CarHandBrake(bool) {}       // TODO(#7)
void VehicleCamera::CarShift(bool) {}           // TODO(#7)
void VehicleCamera::Horn_Car() {}               // TODO(#7)
void VehicleCamera::PoliceLightSwitch() {}      // TODO(#7)
void VehicleCamera::Signals_Car_TurnOFF() {}    // TODO(#7)

}  // namespace rb
