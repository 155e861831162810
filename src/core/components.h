#pragma once

namespace rb {

class Registry;

void RegisterCore(Registry& registry);

}  // namespace rb
