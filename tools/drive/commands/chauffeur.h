#pragma once

#include "drive/driver.h"

namespace rb {

// Drives the player's car to the goal along the vehicles' mesh, by the on-screen pedals and steering buttons, and
// stops there. Throws when it is stuck or out of time.
void DriveTo(Driver& driver, Ref<Object> goal, float seconds);

}  // namespace rb
