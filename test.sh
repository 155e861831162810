#!/usr/bin/env bash
# Installs what is missing, checks the sources, builds everything and runs the tests. Arguments go to ctest.
# PRESET=sanitize ./test.sh does it under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}

tools/install_packages.sh
tools/check_includes.sh
find src tools tests \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure "$@"
