#include "bake/steps.h"

namespace rb {

void BakeNavigation(Bakery& /*bakery*/) {}  // TODO(#2)

}  // namespace rb
