#include "garage/cars/car_selector.h"

#include "core/hazards/radiation_canceler.h"
#include "core/hub/hub_hud.h"
#include "core/hub/map_manager.h"
#include "core/weapons/player_shooting.h"
#include "garage/pets/pet_rotation.h"
#include "garage/skins/skins_controller_level.h"
#include "platform/scene/schema.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/city/add_car_simulator.h"
#include "vehicles/driving.h"
#include "vehicles/fuel/fuel_counter.h"
#include "vehicles/hints/features_gui_controller.h"

namespace rb {

void carSelector::Describe(Schema<carSelector>& type) {
  type.Field("isCharacterActive", &carSelector::isCharacterActive)
      .Field("car_name_string", &carSelector::car_name_string)
      .Field("cam_car", &carSelector::cam_car)
      .Optional("defaultCam", &carSelector::defaultCam)
      .Field("price_ammo_tank", &carSelector::price_ammo_tank)
      .Field("price_ammo_rifle", &carSelector::price_ammo_rifle)
      .Field("pieces_ammo_tank", &carSelector::pieces_ammo_tank)
      .Field("pieces_ammo_rifle", &carSelector::pieces_ammo_rifle)
      .Optional("rvAvailableIco", &carSelector::rvAvailableIco)
      .Optional("rvNotAvailableIco", &carSelector::rvNotAvailableIco)
      .Operation("Select_Character_Activate", &carSelector::Select_Character_Activate)
      .Operation("SetCarSettings_PlayerNearby", &carSelector::SetCarSettings_PlayerNearby)
      .Operation("Default_Camera_On", &carSelector::Default_Camera_On)
      .Operation("Check_Ammo_Popup_Icon", &carSelector::Check_Ammo_Popup_Icon)
      .Operation("Buy_Ammo_Car_Button", &carSelector::Buy_Ammo_Car_Button)
      .Operation("UpdateAfterRewardedVideo", &carSelector::UpdateAfterRewardedVideo);
}

void carSelector::OnCreate() {
  Instance = this;
  isCharacterActive = Scenes::activeName() == "A_MainMap";
}

void carSelector::Select_Character_Activate() {
  FuelCounter::Instance->StopCountingDownFuel();
  isCharacterActive = true;
  cars::Select(cars::kOnFoot);
  AddCarSimulator::Instance->Player_Character();
  Default_Camera_On();
  mapManager::Instance->hud->NOS_Checker();
  VehicleCamera& camera = *VehicleCamera::Instance;
  camera.Target_Choose();
  camera.CameraCheck_Nearplane();
  if (std::exchange(notFirstPlay, true)) mapManager::Instance->hud->PlayerUI_Enable();
  skinsControllerLevel::Instance->Check_Skin_OnLevelStart();
  petRotation::Instance->Check_Vehicle();
  if (VehicleCamera::isSignalOn) camera.Signals_Car_TurnOFF();
  camera.Wait_Before_SmoothCam();
}

void carSelector::SetCarSettings_PlayerNearby() {
  isCharacterActive = false;
  Default_Camera_On();
  mapManager::Instance->hud->NOS_Checker();
  VehicleCamera& camera = *VehicleCamera::Instance;
  camera.Target_Choose();
  camera.SwitchView_Choose();
  camera.Speedometer_Choose();
  camera.CameraCheck_Nearplane();
  featuresGUIController::Instance->FunctionSelector();
  skinsControllerLevel::Instance->Check_Skin_OnLevelStart();
  mapManager::Instance->hud->PlayerUI_Disable();
  PlayerShooting::Instance->Disable_Crosshair();
  radiationCanceler::Instance->Cancel_All_Radiation();
  petRotation::Instance->Check_Vehicle();
  camera.Wait_Before_SmoothCam();
}

void carSelector::Default_Camera_On() {
  cars::SetShown(defaultCam, true);
  for (const Ref<Object>& camera : cam_car) camera->Hide();
}

void carSelector::Check_Ammo_Popup_Icon() {}     // TODO(#8)
void carSelector::Buy_Ammo_Car_Button() {}       // TODO(#8)
void carSelector::UpdateAfterRewardedVideo() {}  // TODO(#8)

}  // namespace rb
