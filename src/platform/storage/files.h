#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rb {

// Small files of the data folder. None of these throws, and any thread may call them.

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
// Writes under a temporary name and then renames, so that no reader ever finds half a file. Makes missing folders.
bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
// Adds a line. A file that would pass `limitBytes` first becomes NAME.1, replacing the one before it.
bool AppendLine(const std::filesystem::path& path, std::string_view line, size_t limitBytes);
// True for a name that cannot lead out of a folder or change an address: letters, digits, space, '-' and '_'.
bool IsPlainName(std::string_view name);

}  // namespace rb
