#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rb {

class Json;

// Where this run keeps its save, its log and the state of the local services.
const std::filesystem::path& DataFolder();

// assets/config/settings.json, overridden value by value by settings.json in the data folder. A setting is named by
// its path, such as "links.store"; a name that the shipped file lacks throws. Main thread only.
class Settings {
 public:
  static std::string Text(std::string_view name);
  static int Integer(std::string_view name);
  static bool Flag(std::string_view name);

  // For this run only.
  static void Override(std::string_view name, Json value);

 private:
  friend class StorageSystem;
  static Json Read();
  static const Json& Find(std::string_view name);
};

}  // namespace rb
