#pragma once

namespace rb {

class Registry;

void RegisterMultiplayer(Registry& registry);

}  // namespace rb
