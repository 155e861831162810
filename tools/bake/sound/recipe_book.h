#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/sound/recipe.h"
#include "bake/sound/score.h"
#include "platform/data/json.h"

namespace rb {

// One recipe for each clip that the files describe, variants written out. `files` are by folder of clips: "weapons".
std::vector<SoundRecipe> ReadRecipes(const std::map<std::string, Json>& files);

// Each band with its kit's drums among its players.
Bands ReadBands(const Json& file);

}  // namespace rb
