#include "drive/commands/commands.h"

namespace rb {

void AddPictureCommands(CommandTable& /*commands*/) {}  // TODO(#2)

}  // namespace rb
