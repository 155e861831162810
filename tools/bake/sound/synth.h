#pragma once

#include "bake/sound/recipe.h"

namespace rb {

// Renders a recipe at no particular loudness. The same recipe always gives the same samples.
Signal Synthesize(const SoundRecipe& recipe);

}  // namespace rb
