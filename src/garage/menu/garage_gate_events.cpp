/*
 * Toggles the gate's collider on every report from the clip: the first, with isOpen still false,
 * switches it off, the second switches it on again.
 */
#include "garage/menu/garage_gate_events.h"

#include "platform/physics/collider.h"
#include "platform/scene/schema.h"

namespace rb {

void garageGateEvents::Describe(Schema<garageGateEvents>& type) {
  type.Field("_boxcol", &garageGateEvents::_boxcol)
      .Shown("isOpen", &garageGateEvents::isOpen)
      .Operation("Event_DoorsClosed", &garageGateEvents::Event_DoorsClosed);
}

void garageGateEvents::Event_DoorsClosed() {
  _boxcol->SetEnabled(isOpen);
  isOpen = !isOpen;
}

}  // namespace rb
