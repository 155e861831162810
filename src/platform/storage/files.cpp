/*
 * Reads, replaces and appends to files, reporting failure through return values by using error
 * codes and stream states.
 */
#include "platform/storage/files.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace rb {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  // An empty file gives an empty string, not nullopt.
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool WriteWholeFile(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  // The draft lies in the same folder, so the rename stays within one file system and replaces the
  // target in one step.
  const fs::path draft = path.string() + ".part";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  // Closing flushes, so a full disk shows in the stream's state before the rename.
  file.close();
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
}

bool AppendLine(const fs::path& path, std::string_view line, size_t limitBytes) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  // The 1 is for the newline: with a limit of 100, a file of 90 bytes and a line of 10 make 101,
  // so the file is moved first. A missing file sets `error` and skips this.
  if (!error && size + line.size() + 1 > limitBytes) fs::rename(path, path.string() + ".1", error);
  std::ofstream file(path, std::ios::binary | std::ios::app);
  return static_cast<bool>(file << line << std::endl);
}

bool IsPlainName(std::string_view name) {
  constexpr size_t kLongestName = 128;
  // Takes unsigned char because `isalnum` is undefined for negative values.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == ' ' || c == '-' || c == '_'; };
  return !name.empty() && name.size() <= kLongestName && std::ranges::all_of(name, isPlain);
}

}  // namespace rb
