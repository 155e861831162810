#pragma once

namespace rb {

class Registry;

void RegisterDiagnostics(Registry& registry);

}  // namespace rb
