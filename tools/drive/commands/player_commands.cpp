#include "drive/commands/commands.h"

namespace rb {

void AddPlayerCommands(CommandTable& commands) {
  commands["state"] = [](Driver&, const Arguments&) {
    // TODO(#4): the player's position and health; place, goto, fight.
    return Json::MakeObject(
        {{"scene", Scenes::activeName()}, {"time", Time::exactNow()}, {"position", {}}, {"health", {}}});
  };
}

}  // namespace rb
