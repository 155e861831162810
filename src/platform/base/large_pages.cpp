#include "platform/base/large_pages.h"

#include <sys/auxv.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace rb {

void StartWithLargePages(char** argv) {
  // A program started with raised rights may have the setting taken from it again, and would start for ever.
  if (getauxval(AT_SECURE) != 0) return;
  constexpr std::string_view kSetting = "glibc.malloc.hugetlb";
  const char* given = std::getenv("GLIBC_TUNABLES");
  const std::string tunables = given ? given : "";
  if (tunables.find(kSetting) != std::string::npos) return;
  // "[always]" gives them unasked, "[never]" not at all.
  std::string policy;
  std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), policy);
  if (policy.find("[madvise]") == std::string::npos) return;
  const std::string wanted = (tunables.empty() ? "" : tunables + ":") + std::string(kSetting) + "=1";
  if (setenv("GLIBC_TUNABLES", wanted.c_str(), 1) != 0) return;
  // Started by its own path, the program keeps its name in the process list. A path that fills the buffer may have
  // been cut short, and one that has since been deleted fails: either way it is started as itself, by any name.
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length > 0 && length < static_cast<ssize_t>(sizeof path)) {
    path[length] = '\0';
    execv(path, argv);
  }
  execv("/proc/self/exe", argv);
}

}  // namespace rb
