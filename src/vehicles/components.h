#pragma once

namespace rb {

class Registry;

void RegisterVehicles(Registry& registry);

}  // namespace rb
