#include "core/hub/hub_hud.h"

#include "core/hub/map_manager.h"
#include "platform/scene/schema.h"

namespace rb {

void HubHud::Describe(Schema<HubHud>& type) {
  type.Operation("PlayerUI_Enable", &HubHud::PlayerUI_Enable)
      .Operation("PlayerUI_Disable", &HubHud::PlayerUI_Disable)
      .Operation("Enable_Joysticks", &HubHud::Enable_Joysticks)
      .Operation("Disable_Joysticks", &HubHud::Disable_Joysticks)
      .Operation("Train_GUI_Enable", &HubHud::Train_GUI_Enable)
      .Operation("Train_GUI_Disable", &HubHud::Train_GUI_Disable)
      .Operation("All_GUI_Enable", &HubHud::All_GUI_Enable)
      .Operation("All_GUI_Disable", &HubHud::All_GUI_Disable)
      .Operation("HideControls", &HubHud::HideControls)
      .Operation("RestoreControls", &HubHud::RestoreControls)
      .Operation("Shoot_OnPointerDown", &HubHud::Shoot_OnPointerDown)
      .Operation("Shoot_OnPointerUp", &HubHud::Shoot_OnPointerUp)
      .Operation("ShootCar_OnPointerDown", &HubHud::ShootCar_OnPointerDown)
      .Operation("ShootCar_OnPointerUp", &HubHud::ShootCar_OnPointerUp)
      .Operation("Enable_Map_UI", &HubHud::Enable_Map_UI)
      .Operation("Enablebutton_DefaultArea", &HubHud::Enablebutton_DefaultArea)
      .Operation("DisableButton_InteriorArea", &HubHud::DisableButton_InteriorArea)
      .Operation("Enable_Achievements_UI", &HubHud::Enable_Achievements_UI)
      .Operation("UI_Map_Scientist_Revealed", &HubHud::UI_Map_Scientist_Revealed)
      .Operation("Torch_Button_UI", &HubHud::Torch_Button_UI)
      .Operation("Torch_Button", &HubHud::Torch_Button)
      .Operation("Enable_Radioactive_UI", &HubHud::Enable_Radioactive_UI)
      .Operation("Disable_Radioactive_UI", &HubHud::Disable_Radioactive_UI)
      .Operation("NOS_Checker", &HubHud::NOS_Checker)
      .Operation("WheelieEnabledMap", &HubHud::WheelieEnabledMap)
      .Operation("WheelieDisabledMap", &HubHud::WheelieDisabledMap)
      .Operation("Animator_Carselect_Enable", &HubHud::Animator_Carselect_Enable)
      .Operation("Animator_Carselect_Disable", &HubHud::Animator_Carselect_Disable)
      .Operation("Animator_Weaponselect_Enable", &HubHud::Animator_Weaponselect_Enable)
      .Operation("Animator_Weaponselect_Disable", &HubHud::Animator_Weaponselect_Disable)
      .Operation("Animator_Radio_Change", &HubHud::Animator_Radio_Change)
      .Operation("Animator_Map_Found", &HubHud::Animator_Map_Found)
      .Operation("InvokeCamerChangeEvent", &HubHud::InvokeCamerChangeEvent)
      .Operation("LoadScreen_Interior_Enable", &HubHud::LoadScreen_Interior_Enable)
      .Operation("LoadScreen_Interior_Disable", &HubHud::LoadScreen_Interior_Disable)
      .Operation("SoundZones_On", &HubHud::SoundZones_On)
      .Operation("SoundZones_Off", &HubHud::SoundZones_Off)
      .Operation("Set_FarClip_Inside", &HubHud::Set_FarClip_Inside)
      .Operation("Set_FarClip_Outside", &HubHud::Set_FarClip_Outside)
      .Operation("PlayerUI_Disable_OnIntro", &HubHud::PlayerUI_Disable_OnIntro)
      .Operation("Intro_UI_Off", &HubHud::Intro_UI_Off)
      .Operation("AfterIntro_UI_On", &HubHud::AfterIntro_UI_On)
      .Operation("Tutorial_Start_UI", &HubHud::Tutorial_Start_UI)
      .Operation("Tutorial_Enable_Shoot_UI", &HubHud::Tutorial_Enable_Shoot_UI)
      .Operation("Tutorial_Enable_WeaponSelect_UI", &HubHud::Tutorial_Enable_WeaponSelect_UI)
      .Operation("Tutorial_Enable_MapLabel_UI", &HubHud::Tutorial_Enable_MapLabel_UI)
      .Operation("Tutorial_Enable_CarSelectUI", &HubHud::Tutorial_Enable_CarSelectUI);
}

void HubHud::PlayerUI_Enable() {}    // TODO(#4)
void HubHud::PlayerUI_Disable() {}   // TODO(#4)
void HubHud::Enable_Joysticks() {}   // TODO(#4)
void HubHud::Disable_Joysticks() {}  // TODO(#4)
void HubHud::Train_GUI_Enable() {}   // TODO(#4)
void HubHud::Train_GUI_Disable() {}  // TODO(#4)
void HubHud::All_GUI_Enable() {}     // TODO(#4)
void HubHud::All_GUI_Disable() {}    // TODO(#4)
void HubHud::HideControls() {}       // TODO(#4)
void HubHud::RestoreControls() {}    // TODO(#4)
void HubHud::Shoot_OnPointerDown() { mapManager::isShootingEnabled = true; }

void HubHud::Shoot_OnPointerUp() { mapManager::isShootingEnabled = false; }

void HubHud::ShootCar_OnPointerDown() { mapManager::isShootingCarEnabled = true; }

void HubHud::ShootCar_OnPointerUp() { mapManager::isShootingCarEnabled = false; }

void HubHud::Enable_Map_UI() {}                  // TODO(#4)
void HubHud::Enablebutton_DefaultArea() {}       // TODO(#4)
void HubHud::DisableButton_InteriorArea() {}     // TODO(#4)
void HubHud::Enable_Achievements_UI() {}         // TODO(#4)
void HubHud::UI_Map_Scientist_Revealed() {}      // TODO(#4)
void HubHud::Torch_Button_UI() {}                // TODO(#4)
void HubHud::Torch_Button() {}                   // TODO(#4)
void HubHud::Enable_Radioactive_UI() {}          // TODO(#4)
void HubHud::Disable_Radioactive_UI() {}         // TODO(#4)
void HubHud::NOS_Checker() {}                    // TODO(#4)
void HubHud::WheelieEnabledMap() {}              // TODO(#4)
void HubHud::WheelieDisabledMap() {}             // TODO(#4)
void HubHud::Animator_Carselect_Enable() {}      // TODO(#4)
void HubHud::Animator_Carselect_Disable() {}     // TODO(#4)
void HubHud::Animator_Weaponselect_Enable() {}   // TODO(#4)
void HubHud::Animator_Weaponselect_Disable() {}  // TODO(#4)
void HubHud::Animator_Radio_Change() {}          // TODO(#4)
void HubHud::Animator_Map_Found() {}             // TODO(#4)
void HubHud::InvokeCamerChangeEvent() { mapManager::cameraChangeEvent.Fire(); }

void HubHud::LoadScreen_Interior_Enable() {}       // TODO(#4)
void HubHud::LoadScreen_Interior_Disable() {}      // TODO(#4)
void HubHud::SoundZones_On() {}                    // TODO(#4)
void HubHud::SoundZones_Off() {}                   // TODO(#4)
void HubHud::Set_FarClip_Inside() {}               // TODO(#4)
void HubHud::Set_FarClip_Outside() {}              // TODO(#4)
void HubHud::PlayerUI_Disable_OnIntro() {}         // TODO(#4)
void HubHud::Intro_UI_Off() {}                     // TODO(#4)
void HubHud::AfterIntro_UI_On() {}                 // TODO(#4)
void HubHud::Tutorial_Start_UI() {}                // TODO(#4)
void HubHud::Tutorial_Enable_Shoot_UI() {}         // TODO(#4)
void HubHud::Tutorial_Enable_WeaponSelect_UI() {}  // TODO(#4)
void HubHud::Tutorial_Enable_MapLabel_UI() {}      // TODO(#4)
void HubHud::Tutorial_Enable_CarSelectUI() {}      // TODO(#4)

}  // namespace rb
