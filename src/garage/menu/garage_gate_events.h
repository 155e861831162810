#pragma once

#include "platform/scene/component.h"

namespace rb {

// Makes the garage's gate solid while it is down. Its clip reports each time it leaves or reaches the ground.
class garageGateEvents : public Component {
 public:
  static void Describe(Schema<garageGateEvents>& type);

  void Event_DoorsClosed();

 private:
  Ref<Collider> _boxcol;
  bool isOpen = false;
};

}  // namespace rb
