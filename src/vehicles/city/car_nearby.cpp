#include "vehicles/city/car_nearby.h"

#include "platform/scene/schema.h"

namespace rb {

void carNearby::Describe(Schema<carNearby>& type) {
  type.Shown("carName", &carNearby::carName)
      .Operation("Enter_Car", &carNearby::Enter_Car)
      .Operation("Exit_Car", &carNearby::Exit_Car)
      .Operation("Car_Blocked", &carNearby::Car_Blocked)
      .Operation("DisableCarNearByButtons", &carNearby::DisableCarNearByButtons);
}

void carNearby::OnCreate() { Instance = this; }

void carNearby::Enter_Car() {}                // TODO(#7)
void carNearby::Exit_Car() {}                 // TODO(#7)
void carNearby::Car_Blocked() {}              // TODO(#7)
void carNearby::DisableCarNearByButtons() {}  // TODO(#7)

}  // namespace rb
