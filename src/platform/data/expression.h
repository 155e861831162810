#pragma once

#include <string_view>

#include "platform/data/json.h"

namespace rb {

// The names that data can use, innermost first.
struct Scope {
  Json names;
  const Scope* outer = nullptr;

  // "car" or, into its value, "car.size.0". A member that is not there reads as null; an unknown name throws.
  Json Get(std::string_view path) const;
};

// Numbers, 'texts', names, + - * / %, comparisons, ! && ||, a ? b : c, list[index] and a few functions.
Json Evaluate(std::string_view expression, const Scope& scope);

// False for null, false, 0 and whatever is empty.
bool IsTruthy(const Json& value);

}  // namespace rb
