#pragma once

#include "bake/bakery.h"

namespace rb {

// In the order in which they run.
void BakeFonts(Bakery& bakery);
void BakeSounds(Bakery& bakery);
void BakeCity(Bakery& bakery);
void BakeNavigation(Bakery& bakery);

}  // namespace rb
