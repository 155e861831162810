#pragma once

#include "bake/city/scenery.h"

namespace rb {

// Builds the rooms of a file of city/interiors/ and furnishes them.
Scenery BuildInterior(const Json& interior);

}  // namespace rb
