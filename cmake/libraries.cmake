# Debian 12 packages, all named in packages.txt. Which code may include which is checked by tools/check_includes.sh.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(LIBRARIES REQUIRED sdl2 glesv2 bullet-float64 openal sndfile sqlite3 libcurl gdlib freetype2
                  spdlog fmt)
pkg_check_modules(HTTP_SERVER REQUIRED cpp-httplib)
find_package(GTest REQUIRED)

# One set of flags for every file, so that one precompiled header serves all.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src tools tests)
target_include_directories(common SYSTEM INTERFACE ${LIBRARIES_INCLUDE_DIRS}
                           ${CMAKE_SYSROOT}/usr/include/recastnavigation)
target_compile_options(common INTERFACE ${LIBRARIES_CFLAGS_OTHER} ${HTTP_SERVER_CFLAGS_OTHER})

file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE common)
target_precompile_headers(precompiled PRIVATE <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map>
                          <memory> <optional> <set> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>
                          <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
# ccache reads this in place of the 100 MB header, which it would otherwise hash for every source file.
get_target_property(precompiledHeaders precompiled PRECOMPILE_HEADERS)
file(CONFIGURE OUTPUT CMakeFiles/precompiled.dir/cmake_pch.hxx.gch.sum CONTENT "${precompiledHeaders} ${LIBRARIES_fmt_VERSION}")

add_library(platform_libraries INTERFACE)
target_link_libraries(platform_libraries INTERFACE ${LIBRARIES_LINK_LIBRARIES} Recast Detour DetourCrowd Threads::Threads)

add_library(test_libraries INTERFACE)
target_link_libraries(test_libraries INTERFACE GTest::gmock GTest::gtest ${HTTP_SERVER_LINK_LIBRARIES} gif)
