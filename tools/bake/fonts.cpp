#include "bake/steps.h"

namespace rb {

void BakeFonts(Bakery& /*bakery*/) {}  // TODO(#2)

}  // namespace rb
