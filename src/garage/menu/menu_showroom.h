#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"
#include "vehicles/car_table.h"

namespace rb {

class Text;

// The showroom in which a car is chosen for Demolition.
class MenuShowroom : public Component {
 public:
  static void Describe(Schema<MenuShowroom>& type);

  // Until the showroom is first opened the turntable holds the first car, whichever is the saved one.
  void Prepare();
  // The panel, its camera and the turntable's lights.
  void SetOpen(bool open);
  void Open();
  void Open_CarChoose_For_Demolition();

  void Arrow_Left() { Step(-1); }
  void Arrow_Right() { Step(1); }
  void Buy_Vehicle_Button();
  // Saves the car on view as the one to drive.
  void Select_Button_Activate();
  void Set_Cheaper_Police_Car();

 private:
  template <class T>
  using PerCar = std::array<T, cars::kCount>;

  void Step(int by);
  void SelectButton();
  void ShowCar(int number);
  void ShowModel(int index);
  void leftRightButtonHandler();

  PerCar<Ref<Object>> carTemplates;
  PerCar<std::string> car_name_string, car_speed_string;
  PerCar<int> car_price_string{};  // coins

  Ref<Object> garageMenu, cameraVehicles, platformChild;
  Ref<Object> selectButton, lockedButton, leftButton, rightButton, icoCarGun;
  Ref<Text> car_name, car_price, car_speed;

  int car_number = 1;
  Ref<Object> currentCar;
};

}  // namespace rb
