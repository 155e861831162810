#include "drive/commands/commands.h"

namespace rb {

void AddSaveCommands(CommandTable& /*commands*/) {}  // TODO(#2)

void StorePrefs(const Json& /*prefs*/) {}  // TODO(#2)

}  // namespace rb
