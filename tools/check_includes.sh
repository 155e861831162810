#!/usr/bin/env bash
# Includes run one way, app -> game -> platform, and only the platform knows a library.
cd "$(dirname "$0")/.." || exit 1
game='core|diagnostics|enemies|garage|multiplayer|services|vehicles|world'
status=0
refuse() {
  [ -z "$2" ] && return
  printf '%s\n%s\n' "$1" "$2"
  status=1
}
includes() { grep -rnE '^#include ' "$@"; }
gameFolders=$(eval echo "src/{${game//|/,}}")

refuse "The platform includes only itself:" "$(includes src/platform | grep '#include "' | grep -v '#include "platform/')"
refuse "Game code includes only the game and the platform:" \
  "$(includes $gameFolders | grep '#include "' | grep -vE "#include \"(platform|$game)/")"
refuse "Game code includes no library but glm and fmt:" \
  "$(includes $gameFolders | grep '#include <' | grep -vE '#include <([a-z_]+|glm/.*|fmt/.*)>')"
exit $status
