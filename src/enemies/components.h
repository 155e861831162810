#pragma once

namespace rb {

class Registry;

void RegisterEnemies(Registry& registry);

}  // namespace rb
