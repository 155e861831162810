#pragma once

#include "platform/scene/component.h"

namespace rb {

// The weapon in the player's hand, and the ammunition of all ten. Weapons go by the numbers of weapon_table.h.
class PlayerShooting : public Component {
 public:
  static void Describe(Schema<PlayerShooting>& type);
  static inline Ref<PlayerShooting> Instance;

  static inline bool isPipe = false;
  static inline bool isFlamethrower = false;
  static inline bool isGranade = false;
  static inline bool isWatergun = false;
  static inline bool isAcidgun = false;

  // Arms the weapon. The water gun's number arms the acid gun once that has been found.
  void Select(int number);
  void Set_Pipe_Speed();
  void DisableEffects();
  void GunLight_Off();
  void Disable_Crosshair();

  int ammo(int number) const;
  float damageOf(int number) const;
  // Adds one pack and saves; gives the shots that fitted.
  int TopUp(int number);
  // Fills the weapon and saves.
  void Fill(int number);
  void SaveAmmoStats();

  // The HUD's ammunition label, which the cars' guns borrow.
  void AmmoLabelMain_Enable();
  void AmmoLabelMain_Disable();
  void AmmoLabelChecker();
  void AmmoLabelMain_MoveForCar();
  void AmmoLabelMain_MoveForPlayer();
  void Check_Bullet_Ico();
  void Check_Car_Ico_Bullet();
  void Check_Car_Ico_Rocket();
  void ShowAmmoCount(int count);

  int ammoCurrent = 0;

 private:
  void OnCreate() override;
};

}  // namespace rb
