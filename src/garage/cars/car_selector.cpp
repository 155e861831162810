#include "garage/cars/car_selector.h"

#include "platform/scene/schema.h"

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

void carSelector::Select_Character_Activate() {}    // TODO(#8)
void carSelector::SetCarSettings_PlayerNearby() {}  // TODO(#8)
void carSelector::Default_Camera_On() {}            // TODO(#8)
void carSelector::Check_Ammo_Popup_Icon() {}        // TODO(#8)
void carSelector::Buy_Ammo_Car_Button() {}          // TODO(#8)
void carSelector::UpdateAfterRewardedVideo() {}     // TODO(#8)

}  // namespace rb
