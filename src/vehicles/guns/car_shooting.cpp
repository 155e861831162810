#include "vehicles/guns/car_shooting.h"

#include "platform/scene/schema.h"

namespace rb {

void carShooting::Describe(Schema<carShooting>& type) {
  type.Shown("ammo_tank", &carShooting::ammo_tank)
      .Shown("ammo_max_tank", &carShooting::ammo_max_tank)
      .Shown("ammo_rifle", &carShooting::ammo_rifle)
      .Shown("ammo_max_rifle", &carShooting::ammo_max_rifle)
      .Operation("Select_Tank", &carShooting::Select_Tank)
      .Operation("Select_Car_Rifle", &carShooting::Select_Car_Rifle)
      .Operation("Select_Car_Rifle2", &carShooting::Select_Car_Rifle2)
      .Operation("Select_Car_Rifle3", &carShooting::Select_Car_Rifle3)
      .Operation("Car_With_Gun", &carShooting::Car_With_Gun)
      .Operation("Car_Without_Gun", &carShooting::Car_Without_Gun)
      .Operation("Ammo_Tank_Update", &carShooting::Ammo_Tank_Update)
      .Operation("Ammo_Rifle_Update", &carShooting::Ammo_Rifle_Update)
      .Operation("Ammo_Tank_Update_New_Car", &carShooting::Ammo_Tank_Update_New_Car)
      .Operation("Ammo_Rifle_Update_New_Car", &carShooting::Ammo_Rifle_Update_New_Car)
      .Operation("SaveAmmoStats_Car", &carShooting::SaveAmmoStats_Car);
}

void carShooting::OnCreate() { Instance = this; }

void carShooting::Select_Tank() {}                // TODO(#7)
void carShooting::Select_Car_Rifle() {}           // TODO(#7)
void carShooting::Select_Car_Rifle2() {}          // TODO(#7)
void carShooting::Select_Car_Rifle3() {}          // TODO(#7)
void carShooting::Car_With_Gun() {}               // TODO(#7)
void carShooting::Car_Without_Gun() {}            // TODO(#7)
void carShooting::Ammo_Tank_Update() {}           // TODO(#7)
void carShooting::Ammo_Rifle_Update() {}          // TODO(#7)
void carShooting::Ammo_Tank_Update_New_Car() {}   // TODO(#7)
void carShooting::Ammo_Rifle_Update_New_Car() {}  // TODO(#7)
void carShooting::SaveAmmoStats_Car() {}          // TODO(#7)

}  // namespace rb
