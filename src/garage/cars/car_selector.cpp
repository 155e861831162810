/*
 * Switches the player between walking and driving, and brings camera, HUD, skin and pet in line
 * with the change. Select_Button_Activate and SetCarSettings_PlayerNearby clear isCharacterActive
 * and share EnterDrivingState, while Select_Character_Activate does the reverse. These routes end
 * in the same delayed camera call. The car to drive comes from car_number, which the showroom half
 * of the class changes.
 */
#include "garage/cars/car_selector.h"

#include "core/hazards/radiation_canceler.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_panels.h"
#include "core/hub/map_manager.h"
#include "core/weapons/player_shooting.h"
#include "garage/cars/car_unlocks.h"
#include "garage/pets/pet_rotation.h"
#include "garage/shop/shop_buttons.h"
#include "garage/skins/skins_controller_level.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/city/add_car_simulator.h"
#include "vehicles/driving.h"
#include "vehicles/fuel/fuel_counter.h"
#include "vehicles/guns/car_shooting.h"
#include "vehicles/hints/features_gui_controller.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/tutorial/tutorial_manager.h"

namespace rb {
namespace {

constexpr float kCameraSettleSeconds = 0.75f;

}  // namespace

void carSelector::Describe(Schema<carSelector>& type) {
  type.Shown("isCharacterActive", &carSelector::isCharacterActive)
      .Shown("car_number", &carSelector::car_number)
      .Optional("defaultCam", &carSelector::defaultCam)
      .Operation("Select_Button_Activate", &carSelector::Select_Button_Activate)
      .Operation("Select_Character_Activate", &carSelector::Select_Character_Activate)
      .Operation("Character_Deactivate", &carSelector::Character_Deactivate);
  DescribeShowroom(type);
}

void carSelector::OnCreate() {
  Instance = this;
  isCharacterActive = Scenes::activeName() == "A_MainMap";
}

void carSelector::OnStart() {
  // A scene without the default camera has no showroom, so the buttons and prices used below are
  // not touched there.
  if (!defaultCam) return;
  // The selection is an index from 0 and car_number counts from 1, so index 2 becomes car 3.
  car_number = cars::Selected() + 1;
  leftRightButtonHandler();
  cars::ApplyRemotePrices(car_price_string);
  buttons->RC_Check_Settings();
  // The panel can also be closed without calling a car.
  mapManager::carSelectPanelClosed.Add(this, &carSelector::WaitBefore_CamSmoothOn);
}

void carSelector::Select_Button_Activate() {
  const cars::Spec* car = cars::ByNumber(car_number);
  // If the number names no car, falls back to car 1 and corrects car_number in the same step, so
  // the panel and the driven car agree.
  if (!car) car = cars::ByNumber(car_number = 1);
  cars::Select(car->index());
  AddCarSimulator::Instance->ConfigureCar(car->index());
  AddCarSimulator::Instance->Set_Player_Parent();
  carShooting::Instance->Arm(car->gun);
  isCharacterActive = false;
  mapManager::Instance->panels->Exit_CarSelect_Panel();
  EnterDrivingState();
  if (VehicleCamera::isSignalOn) VehicleCamera::Instance->Signals_Car_TurnOFF();
  // Takes the car's number, where Select and ConfigureCar above take its index.
  FuelCounter::Instance->StartCountingDownFuel(car->number);
  DestinationPanelController::Instance->UpdateChooseDestinationBar();
  // A car called from the panel is got into as much as one walked up to: the lane opens and the drive begins, or
  // he would sit in Sal's buggy behind the last barrier with nothing to say why.
  if (mapManager::Instance->isCityGamplay && !Prefs::Has("Tutorial_Passed")) {
    tutorialManager::Instance->Arrow_SafeHouse_Start();
    tutorialManager::Instance->Tutorial_EnterCar_Done();
  }
}

void carSelector::Character_Deactivate() {
  cars::Select(0);
  Select_Button_Activate();
  mapManager::Instance->hud->PlayerUI_Disable();
}

void carSelector::Select_Character_Activate() {
  FuelCounter::Instance->StopCountingDownFuel();
  isCharacterActive = true;
  // Walking is saved as a selection of its own, replacing the car's index.
  cars::Select(cars::kOnFoot);
  AddCarSimulator::Instance->Player_Character();
  Default_Camera_On();
  mapManager::Instance->hud->NOS_Checker();
  VehicleCamera& camera = *VehicleCamera::Instance;
  camera.Target_Choose();
  camera.CameraCheck_Nearplane();
  // The exchange returns false on the first call and true from then on, so the first switch to
  // walking leaves the player UI as it is and later ones enable it.
  if (std::exchange(notFirstPlay, true)) mapManager::Instance->hud->PlayerUI_Enable();
  skinsControllerLevel::Instance->Check_Skin_OnLevelStart();
  petRotation::Instance->Check_Vehicle();
  if (VehicleCamera::isSignalOn) camera.Signals_Car_TurnOFF();
  WaitBefore_CamSmoothOn();
}

// Unlike Select_Button_Activate, does not select, configure or arm a car, nor start the fuel
// count; those stay as they were.
void carSelector::SetCarSettings_PlayerNearby() {
  isCharacterActive = false;
  Default_Camera_On();
  EnterDrivingState();
}

// Holds what both ways into a car share. The callers clear isCharacterActive before they come
// here.
void carSelector::EnterDrivingState() {
  HubHud& hud = *mapManager::Instance->hud;
  VehicleCamera& camera = *VehicleCamera::Instance;
  hud.NOS_Checker();
  camera.Target_Choose();
  camera.SwitchView_Choose();
  camera.Speedometer_Choose();
  camera.CameraCheck_Nearplane();
  hud.PlayerUI_Disable();
  featuresGUIController::Instance->FunctionSelector();
  skinsControllerLevel::Instance->Check_Skin_OnLevelStart();
  petRotation::Instance->Check_Vehicle();
  PlayerShooting::Instance->Disable_Crosshair();
  radiationCanceler::Instance->Cancel_All_Radiation();
  WaitBefore_CamSmoothOn();
}

void carSelector::WaitBefore_CamSmoothOn() {
  // Captures nothing and looks up the vehicle camera when the delay ends, not when the call is
  // queued.
  CallAfter("WaitBefore_CamSmoothOn", kCameraSettleSeconds, [] { VehicleCamera::Instance->Cam_Car_Off(); });
}

void carSelector::Default_Camera_On() {
  cars::SetShown(defaultCam, true);
  // With no car cameras in the scene, the loop does nothing.
  for (const Ref<Object>& camera : cam_car) camera->Hide();
}

// The counterpart of Default_Camera_On, for the showroom alone, since it dereferences defaultCam.
// With four cameras and index 2, the third is shown and the others are hidden.
void carSelector::ShowCamera(int carIndex) {
  defaultCam->Hide();
  for (int i = 0; i < std::ssize(cam_car); ++i) cam_car[i]->SetActive(i == carIndex);
  VehicleCamera::Instance->Manage_Kratka_All_ON();
}

}  // namespace rb
