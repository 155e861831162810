/*
 * Puts the zoom hint on screen and takes it away again through a named delayed call.
 */
#include "world/map/pinch_map.h"

#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"

namespace rb {
namespace {

constexpr float kShownFor = 2;  // seconds

}  // namespace

void pinchMap::Describe(Schema<pinchMap>& type) {
  type.Field("pinchObject", &pinchMap::pinchObject).Operation("Pinch_Show", &pinchMap::Pinch_Show);
}

void pinchMap::Pinch_Show() {
  Prefs::SetString("Pinch_Done", "pido");
  pinchObject->Show();
  // Otherwise the hide left from an earlier showing would cut this one short.
  CancelCalls("Pinch_Hide");
  CallAfter("Pinch_Hide", kShownFor, [this] { pinchObject->Hide(); });
}

}  // namespace rb
