#!/usr/bin/env bash
# Builds the game for 64-bit Arm against Debian 12's arm64 packages and runs the tests that draw nothing under
# qemu-user. Arguments go to ctest. Nothing of arm64 is installed on this machine: the packages are unpacked into
# build/arm64-sysroot, and the assets are baked by a rotborough-bake built for this machine.
# JOBS=4 limits the jobs of the build and of ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
sysroot=$PWD/build/arm64-sysroot

asRoot=()
[ "$(id -u)" = 0 ] || asRoot=(sudo)
missing=()
for package in g++-aarch64-linux-gnu qemu-user-static mmdebstrap; do
  [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${asRoot[@]}" apt-get update -qq
  "${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
tools/install_packages.sh

# The libraries are the -dev packages of packages.txt; the folder is made again when that list changes.
packages=$( (printf '%s\n' libc6-dev libstdc++-12-dev; sed 's/#.*//' packages.txt | tr ' ' '\n' | grep -- '-dev$') | sort -u)
if [ "$(cat "$sysroot/.packages" 2>/dev/null)" != "$packages" ]; then
  echo "Unpacking Debian's arm64 packages into $sysroot"
  "${asRoot[@]}" rm -rf "$sysroot" "$sysroot.new"
  mkdir -p "$(dirname "$sysroot")"
  # The extract variant only unpacks: no package's scripts run, so no emulation is needed. With no mirror named,
  # Debian's own is taken, with the stable release's updates and security fixes.
  "${asRoot[@]}" mmdebstrap --quiet --variant=extract --arch=arm64 --include="$(paste -sd, <<<"$packages")" bookworm \
    "$sysroot.new" </dev/null
  # Links that name a path from the root would lead the linker into this machine's own libraries.
  find "$sysroot.new/usr" "$sysroot.new/lib" -type l -lname '/*' | while read -r link; do
    target=$(readlink "$link")
    "${asRoot[@]}" ln -sfn "$(realpath --relative-to="$(dirname "$link")" -m "$sysroot.new$target")" "$link"
  done
  [ "$(id -u)" = 0 ] || sudo chown -R "$(id -u):$(id -g)" "$sysroot.new"
  echo "$packages" >"$sysroot.new/.packages"
  mv "$sysroot.new" "$sysroot"
fi

cmake --preset release >/dev/null
cmake --build --preset release --target rotborough-bake
cmake --preset arm64 >/dev/null
cmake --build --preset arm64 ${JOBS:+-j "$JOBS"}
echo "Built for arm64 in $((SECONDS - start)) s"

# The real program in a window, and the soaks in real time, are not for an emulator.
ROTBOROUGH_TESTS_DRAW=no ctest --test-dir build/arm64 --label-exclude 'window|soak' --parallel "${JOBS:-$(nproc)}" \
  --output-on-failure "$@"
echo "Built and tested for arm64 in $((SECONDS - start)) s"
