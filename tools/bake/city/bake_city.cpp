#include "bake/steps.h"

namespace rb {

void BakeCity(Bakery& /*bakery*/) {}  // TODO(#2)

}  // namespace rb
