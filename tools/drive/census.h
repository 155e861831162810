#pragma once

#include "platform/data/json.h"

namespace rb {

class Registry;

// What the data uses of the code. "types": each component type -> the scenes and prefabs that hold it. "unbound": the
// game's bindable operations that no call and no clip event names.
Json TakeCensus(const Registry& registry);

}  // namespace rb
