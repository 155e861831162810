#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace rb {

class Text;

// Where a chase view stands behind what it follows.
struct ChaseView {
  static void Describe(Schema<ChaseView>& type);

  float distance = 5;
  float height = 1;
  float cityAngle = 20;  // pitch, degrees
  float desertAngle = 20;
};

// The pieces of one car that the camera and the city switch on and off.
class CarParts : public Component {
 public:
  static void Describe(Schema<CarParts>& type);

  ChaseView chase;
  std::vector<Ref<Object>> cockpitParts;  // they would block the view from the seat
  Ref<Text> speedometerTxt, gearTxt;      // on the dashboard
  Ref<Object> citizenObj;                 // the figure at the wheel
  Ref<Object> soundsObj;                  // the engine's sources
  Ref<Object> signals;                    // the emergency lights, if it has any
};

}  // namespace rb
