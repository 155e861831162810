#include "world/camp/trigger_metro_survivors_doors.h"

#include "platform/scene/schema.h"

namespace rb {

void trigger_MetroSurvivors_doors::Describe(Schema<trigger_MetroSurvivors_doors>& type) {
  type.Operation("OpenDoors", &trigger_MetroSurvivors_doors::OpenDoors);
}

void trigger_MetroSurvivors_doors::OpenDoors() {}  // TODO(#9)

}  // namespace rb
