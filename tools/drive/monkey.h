#pragma once

#include "platform/math/random.h"

namespace rb {

class Driver;

// Plays at random for that many seconds: it taps and holds what it can reach, works the sticks, swipes, pinches and
// presses the back key. It never quits the game or wipes the save.
void RunMonkey(Driver& driver, Rng& rng, float seconds);

}  // namespace rb
