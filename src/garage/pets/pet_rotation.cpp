#include "garage/pets/pet_rotation.h"

#include "platform/scene/schema.h"

namespace rb {

void petRotation::Describe(Schema<petRotation>& type) {
  type.Operation("Check_Vehicle", &petRotation::Check_Vehicle)
      .Operation("PetsInSubway", &petRotation::PetsInSubway)
      .Operation("PetsExitSubway", &petRotation::PetsExitSubway)
      .Operation("Set_Bark_Anim", &petRotation::Set_Bark_Anim)
      .Operation("MoveBackDogsWhenDeath", &petRotation::MoveBackDogsWhenDeath);
}

void petRotation::OnCreate() { Instance = this; }

void petRotation::Check_Vehicle() {}          // TODO(#8)
void petRotation::PetsInSubway() {}           // TODO(#8)
void petRotation::PetsExitSubway() {}         // TODO(#8)
void petRotation::Set_Bark_Anim() {}          // TODO(#8)
void petRotation::MoveBackDogsWhenDeath() {}  // TODO(#8)

}  // namespace rb
