# Builds for 64-bit Arm Linux on another machine, against a folder holding Debian's arm64 packages (ROTBOROUGH_SYSROOT)
# and with a rotborough-bake built for the building machine (ROTBOROUGH_HOST_BAKE). tools/cross_arm64.sh makes both.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT ROTBOROUGH_SYSROOT)
  set(ROTBOROUGH_SYSROOT $ENV{ROTBOROUGH_SYSROOT})
endif()
if(NOT IS_DIRECTORY "${ROTBOROUGH_SYSROOT}/usr/lib/aarch64-linux-gnu")
  message(FATAL_ERROR "ROTBOROUGH_SYSROOT must name a folder of Debian's arm64 packages (tools/cross_arm64.sh makes one)")
endif()
# Checks the compiler makes in a project of its own need the folder too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ROTBOROUGH_SYSROOT)
set(CMAKE_SYSROOT ${ROTBOROUGH_SYSROOT})

# Libraries and headers from the folder only; programs that run while building from this machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ROTBOROUGH_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${ROTBOROUGH_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${ROTBOROUGH_SYSROOT}/usr/share/pkgconfig)

# ctest, and the listing of the tests, run the programs under user-mode emulation.
find_program(QEMU_AARCH64 NAMES qemu-aarch64-static qemu-aarch64 REQUIRED)
# In the environment the folder also reaches Arm programs that an emulated one starts, where binfmt_misc runs them.
set(CMAKE_CROSSCOMPILING_EMULATOR env QEMU_LD_PREFIX=${ROTBOROUGH_SYSROOT} ${QEMU_AARCH64})
