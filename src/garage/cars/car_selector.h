#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace rb {

class AmmoIcons;
class ShopButtons;
class Text;

// The switch between walking and driving (car_selector.cpp), and the city's car showroom (car_showroom.cpp). In the
// desert it has no showroom, and only says that the player is not on foot.
class carSelector : public Component {
 public:
  static void Describe(Schema<carSelector>& type);
  static inline Ref<carSelector> Instance;

  // Puts the player in the car on show, wherever it is parked.
  void Select_Button_Activate();
  // He has got out of a car, or into a parked one.
  void Select_Character_Activate();
  void SetCarSettings_PlayerNearby();
  void Character_Deactivate();
  void Default_Camera_On();

  // Refreshes the panel for the car on show.
  void SelectButton();
  // Looks at the car through its own camera.
  void ShowCamera(int carIndex);
  void Arrow_Left() { Step(-1); }
  void Arrow_Right() { Step(1); }
  void Buy_Vehicle_City_Button();
  void Buy_Ammo_Car_Button();
  void Check_Ammo_Popup_Icon();
  void UpdateAfterRewardedVideo();
  int GetCurrentCarNumber() const { return car_number; }

  bool isCharacterActive = false;  // the player is on foot
  int car_number = 1;              // of the car on show
  Ref<ShopButtons> buttons;

  std::vector<std::string> car_name_string;  // by car index

  // A pack of ammunition for a car's gun.
  int price_ammo_tank = 0;
  int price_ammo_rifle = 0;
  int pieces_ammo_tank = 5;
  int pieces_ammo_rifle = 100;

 private:
  struct Widgets {
    static void Describe(Schema<Widgets>& type);

    Ref<Text> car_name, car_speed, ammo_car_price, ammo_car_counter, ammo_car_pieces;
    Ref<Object> icoGun, ammo_buy_car, wreckedNote;
    Ref<AmmoIcons> ammo_buy_ico, ammo_popup_ico;
  };

  static void DescribeShowroom(Schema<carSelector>& type);
  void OnCreate() override;
  void OnStart() override;

  void EnterDrivingState();
  void WaitBefore_CamSmoothOn();

  void Step(int by);
  void leftRightButtonHandler();
  void ShowAmmo();
  void Check_Ammo_Icon();
  void Grant(int number);

  // By car index.
  std::vector<std::string> car_speed_string;
  std::vector<int> car_price_string;  // coins
  std::vector<Ref<Object>> cam_car;

  Ref<Object> defaultCam;
  Widgets panel;
  bool notFirstPlay = false;
};

}  // namespace rb
