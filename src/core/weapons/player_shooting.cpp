#include "core/weapons/player_shooting.h"

#include "platform/scene/schema.h"

namespace rb {

void PlayerShooting::Describe(Schema<PlayerShooting>& type) {
  type.Static("isPipe", isPipe)
      .Static("isFlamethrower", isFlamethrower)
      .Static("isGranade", isGranade)
      .Static("isWatergun", isWatergun)
      .Static("isAcidgun", isAcidgun)
      .Shown("ammoCurrent", &PlayerShooting::ammoCurrent)
      .Operation("Select", &PlayerShooting::Select)
      .Operation("Set_Pipe_Speed", &PlayerShooting::Set_Pipe_Speed)
      .Operation("DisableEffects", &PlayerShooting::DisableEffects)
      .Operation("GunLight_Off", &PlayerShooting::GunLight_Off)
      .Operation("Disable_Crosshair", &PlayerShooting::Disable_Crosshair)
      .Operation("Fill", &PlayerShooting::Fill)
      .Operation("SaveAmmoStats", &PlayerShooting::SaveAmmoStats)
      .Operation("AmmoLabelMain_Enable", &PlayerShooting::AmmoLabelMain_Enable)
      .Operation("AmmoLabelMain_Disable", &PlayerShooting::AmmoLabelMain_Disable)
      .Operation("AmmoLabelChecker", &PlayerShooting::AmmoLabelChecker)
      .Operation("AmmoLabelMain_MoveForCar", &PlayerShooting::AmmoLabelMain_MoveForCar)
      .Operation("AmmoLabelMain_MoveForPlayer", &PlayerShooting::AmmoLabelMain_MoveForPlayer)
      .Operation("Check_Bullet_Ico", &PlayerShooting::Check_Bullet_Ico)
      .Operation("Check_Car_Ico_Bullet", &PlayerShooting::Check_Car_Ico_Bullet)
      .Operation("Check_Car_Ico_Rocket", &PlayerShooting::Check_Car_Ico_Rocket);
}

void PlayerShooting::OnCreate() { Instance = this; }

void PlayerShooting::Select(int) {}                       // TODO(#4)
void PlayerShooting::Set_Pipe_Speed() {}                  // TODO(#4)
void PlayerShooting::DisableEffects() {}                  // TODO(#4)
void PlayerShooting::GunLight_Off() {}                    // TODO(#4)
void PlayerShooting::Disable_Crosshair() {}               // TODO(#4)
int PlayerShooting::ammo(int) const { return {}; }        // TODO(#4)
float PlayerShooting::damageOf(int) const { return {}; }  // TODO(#4)
int PlayerShooting::TopUp(int) { return {}; }             // TODO(#4)
void PlayerShooting::Fill(int) {}                         // TODO(#4)
void PlayerShooting::SaveAmmoStats() {}                   // TODO(#4)
void PlayerShooting::AmmoLabelMain_Enable() {}            // TODO(#4)
void PlayerShooting::AmmoLabelMain_Disable() {}           // TODO(#4)
void PlayerShooting::AmmoLabelChecker() {}                // TODO(#4)
void PlayerShooting::AmmoLabelMain_MoveForCar() {}        // TODO(#4)
void PlayerShooting::AmmoLabelMain_MoveForPlayer() {}     // TODO(#4)
void PlayerShooting::Check_Bullet_Ico() {}                // TODO(#4)
void PlayerShooting::Check_Car_Ico_Bullet() {}            // TODO(#4)
void PlayerShooting::Check_Car_Ico_Rocket() {}            // TODO(#4)
void PlayerShooting::ShowAmmoCount(int) {}                // TODO(#4)

}  // namespace rb
