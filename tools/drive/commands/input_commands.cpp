#include "drive/commands/commands.h"

namespace rb {

void AddInputCommands(CommandTable& /*commands*/) {}  // TODO(#2)

}  // namespace rb
