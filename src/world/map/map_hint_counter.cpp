#include "world/map/map_hint_counter.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace rb {

void MapHintCounter::Describe(Schema<MapHintCounter>& type) {
  type.Shown("mapHintPrice", &MapHintCounter::mapHintPrice)
      .Field("mapHintPriceText", &MapHintCounter::mapHintPriceText)
      .Operation("SetMapHint", &MapHintCounter::SetMapHint)
      .Operation("ResetCounter", &MapHintCounter::ResetCounter);
}

void MapHintCounter::OnCreate() { Instance = this; }

void MapHintCounter::SetMapHint() {}         // TODO(#9)
void MapHintCounter::ResetCounter() {}       // TODO(#9)
void MapHintCounter::EnableHintCounter() {}  // TODO(#9)

}  // namespace rb
