#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace rb {

class Image;
class Text;

// The HUD's one-second popups for something gained: "+20", "FULL".
class UpdateIndicator : public Component {
 public:
  static void Describe(Schema<UpdateIndicator>& type);
  static inline Ref<UpdateIndicator> Instance;

  void ShowAmmoUpdate(const std::string& weaponName, const std::string& text);
  void ShowHealthUpdate(const std::string& text);
  void ShowMoneyUpdate(const std::string& text);
  void ShowFoodUpdate(const std::string& text);
  void ShowZombieMetroUpdate(const std::string& text);

 private:
  struct AmmoLook {
    static void Describe(Schema<AmmoLook>& type);
    Sprite weapon;
    Sprite unit;
  };

  void OnCreate() override;
  void Show(Object* popup, std::initializer_list<Object*> inItsWay);

  // A scene may lack any of the popups.
  Ref<Object> ammo_update_label_main, health_update_label_main, money_update_label_main;
  Ref<Object> food_update_label_main, metroZombie_update_label_main;
  Ref<Text> ammo_txt, health_txt, money_txt, food_txt, metroZombie_txt;
  Ref<Image> ammoWeapon, ammoUnit;
  std::map<std::string, AmmoLook> ammoLooks;  // by the weapon's name
  // While one of these panels is open, a gain goes where it leaves the panel's words readable.
  std::vector<Ref<Object>> panels;
  std::map<std::string, Vec2> besidePanels;  // by the popup's name
  std::map<std::string, Vec2> homes_;
};

}  // namespace rb
