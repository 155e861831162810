#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

// The city's car showroom, and the switch between walking and driving.
class carSelector : public Component {
 public:
  static void Describe(Schema<carSelector>& type);
  static inline Ref<carSelector> Instance;

  void Select_Character_Activate();
  void SetCarSettings_PlayerNearby();
  void Default_Camera_On();
  void Check_Ammo_Popup_Icon();
  void Buy_Ammo_Car_Button();
  void UpdateAfterRewardedVideo();

  bool isCharacterActive = false;  // the player is on foot

  int car_number = 1;  // of the car on show

  // By car index.
  std::vector<std::string> car_name_string;
  std::vector<Ref<Object>> cam_car;
  Ref<Object> defaultCam;

  // A pack of ammunition for a car's gun.
  int price_ammo_tank = 0;
  int price_ammo_rifle = 0;
  int pieces_ammo_tank = 5;
  int pieces_ammo_rifle = 100;

  Ref<Object> rvAvailableIco;
  Ref<Object> rvNotAvailableIco;

 private:
  void OnCreate() override;

  bool notFirstPlay = false;
};

}  // namespace rb
