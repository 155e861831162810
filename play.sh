#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)
(
  cd "$project"
  tools/install_packages.sh
  [ -f build/release/build.ninja ] || cmake --preset release
  cmake --build --preset release --target rotborough assets
)
exec "$project/build/release/rotborough" "$@"
