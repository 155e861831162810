#pragma once

namespace rb {

class Registry;

void RegisterWorld(Registry& registry);

}  // namespace rb
