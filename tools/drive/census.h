#pragma once

#include "platform/data/json.h"

namespace rb {

class Registry;

// What the data uses of the code. "types": each component type -> the scenes and prefabs that hold it. "unbound": the
// game's bindable operations that no call and no clip event reaches. A call reaches the operation of the type it names
// (or of a type derived from it), else that of a component beside it; another type's operation of the same name does
// not count.
Json TakeCensus(const Registry& registry);

}  // namespace rb
