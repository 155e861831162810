#include "bake/steps.h"

namespace rb {

void BakeSounds(Bakery& /*bakery*/) {}  // TODO(#2)

}  // namespace rb
