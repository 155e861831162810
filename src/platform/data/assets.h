#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/data/json.h"

namespace rb {

// The assets folder. Names are relative to it. Reading is safe on any thread.
class Assets {
 public:
  // Beside the program, unless set.
  static const std::filesystem::path& root();
  static void SetRoot(std::filesystem::path folder);

  static std::filesystem::path Path(std::string_view file) { return root() / file; }
  static bool Exists(std::string_view file);
  static std::string ReadBytes(std::string_view file);
  // `name` + ".json", as written. Parsed once.
  static Json ReadRaw(std::string_view name);
  // `name` + ".json" with its parameters and rules carried out (see Expand). Errors name the file.
  static Json ReadData(std::string_view name, const Json& with = {});
  // The names, without the ending, of the files at any depth below `folder`, sorted: "models/cars/tank".
  static std::vector<std::string> List(std::string_view folder, std::string_view ending = ".json");

  // Drops every loaded Asset. The runtime does this as it ends, while its systems still stand.
  static void Unload();

 private:
  template <class T>
  friend class Asset;
  using Loader = std::shared_ptr<void> (*)(const std::string& name);
  struct Loaded {
    std::string name;
    std::shared_ptr<void> value;
  };
  static const Loaded* Find(const std::type_info& type, std::string_view name, Loader load);
  [[noreturn]] static void FailEmpty();
};

// A named thing, loaded once and shared for the rest of the run; main thread only. In data it is its name.
// T provides `static std::unique_ptr<T> Load(const std::string& name)`, which throws an Error when it cannot.
template <class T>
class Asset {
 public:
  Asset() = default;
  explicit Asset(std::string_view name)
      : loaded_(
            Assets::Find(typeid(T), name, [](const std::string& n) -> std::shared_ptr<void> { return T::Load(n); })) {}

  T* get() const { return loaded_ ? static_cast<T*>(loaded_->value.get()) : nullptr; }
  T* operator->() const {
    if (!loaded_) Assets::FailEmpty();
    return get();
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return loaded_ != nullptr; }
  bool operator==(const Asset&) const = default;
  std::string_view name() const { return loaded_ ? std::string_view(loaded_->name) : std::string_view(); }

 private:
  const Assets::Loaded* loaded_ = nullptr;
};

}  // namespace rb
