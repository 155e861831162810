#include "vehicles/city/add_car_simulator.h"

#include "platform/scene/schema.h"

namespace rb {

void AddCarSimulator::Describe(Schema<AddCarSimulator>& type) {
  type.Operation("Set_Player_Parent", &AddCarSimulator::Set_Player_Parent)
      .Operation("Player_Character", &AddCarSimulator::Player_Character);
}

void AddCarSimulator::OnCreate() { Instance = this; }

void AddCarSimulator::ConfigureCar(int) {}    // TODO(#7)
void AddCarSimulator::Set_Player_Parent() {}  // TODO(#7)
void AddCarSimulator::Player_Character() {}   // TODO(#7)

}  // namespace rb
