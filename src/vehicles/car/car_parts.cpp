/*
 * Registers the fields of a car's chase view and of its switchable parts by name, so that they can
 * be set for each car.
 */
#include "vehicles/car/car_parts.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace rb {

void ChaseView::Describe(Schema<ChaseView>& type) {
  type.Field("distance", &ChaseView::distance)
      .Field("height", &ChaseView::height)
      .Field("cityAngle", &ChaseView::cityAngle)
      .Field("desertAngle", &ChaseView::desertAngle);
}

// The signals are optional because ordinary cars have none; code that goes through all cars checks
// for that.
void CarParts::Describe(Schema<CarParts>& type) {
  type.Field("chase", &CarParts::chase)
      .Field("cockpitParts", &CarParts::cockpitParts)
      .Field("speedometerTxt", &CarParts::speedometerTxt)
      .Field("gearTxt", &CarParts::gearTxt)
      .Field("citizenObj", &CarParts::citizenObj)
      .Field("soundsObj", &CarParts::soundsObj)
      .Optional("signals", &CarParts::signals);
}

}  // namespace rb
