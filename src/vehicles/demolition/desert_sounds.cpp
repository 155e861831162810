#include "vehicles/demolition/desert_sounds.h"

#include "platform/scene/schema.h"

namespace rb {

void DesertSounds::Describe(Schema<DesertSounds>& type) {
  type.Operation("Audio_Random_Thunder", &DesertSounds::Audio_Random_Thunder);
}

void DesertSounds::Audio_Random_Thunder() {}  // TODO(#7)

}  // namespace rb
