#pragma once

namespace rb {

class Registry;

void RegisterGarage(Registry& registry);

}  // namespace rb
