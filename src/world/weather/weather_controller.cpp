#include "world/weather/weather_controller.h"

#include "platform/scene/schema.h"

namespace rb {

void weatherController::Describe(Schema<weatherController>& type) {
  type.Operation("W_Day", &weatherController::W_Day)
      .Operation("W_Night", &weatherController::W_Night)
      .Operation("W_Sunset", &weatherController::W_Sunset)
      .Operation("W_Rain", &weatherController::W_Rain)
      .Operation("Set_Light_Default", &weatherController::Set_Light_Default);
}

void weatherController::OnCreate() { Instance = this; }

void weatherController::W_Day() {}              // TODO(#9)
void weatherController::W_Night() {}            // TODO(#9)
void weatherController::W_Sunset() {}           // TODO(#9)
void weatherController::W_Rain() {}             // TODO(#9)
void weatherController::Set_Light_Default() {}  // TODO(#9)

}  // namespace rb
