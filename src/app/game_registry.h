#pragma once

namespace rb {

class Registry;

// The platform and every component type of the game.
const Registry& GameRegistry();

inline constexpr const char* kFirstScene = "Garage";

}  // namespace rb
