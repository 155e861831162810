#pragma once

#include "platform/data/json.h"

namespace rb {

// Carries out the rules that keep data files from repeating themselves (docs/content.md): "params", "let", "$name",
// "${...}", "=arithmetic", and in lists "each", "repeat", "do", "if" and "...$name".
// `with` gives values to the document's "params"; a name that it does not declare is an error.
Json Expand(const Json& document, const Json& with = {});

}  // namespace rb
