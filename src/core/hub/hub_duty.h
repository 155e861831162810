#pragma once

#include "core/hub/map_manager.h"

namespace rb {

// One of the components beside the city's hub, through which they reach each other.
class HubDuty : public Component {
 protected:
  static mapManager& Hub() { return *mapManager::Instance; }
};

}  // namespace rb
