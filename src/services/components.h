/*
 * Declares the entry point that registers the service components; a forward-declared registry is
 * enough for it.
 */
#pragma once

namespace rb {

class Registry;

void RegisterGameServices(Registry& registry);

}  // namespace rb
