#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rb {

// A JSON value. Members keep their order, and copies share their contents until one is changed.
// Reading a value as a kind that it is not throws an Error that says what was found.
class Json {
 public:
  using Items = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Members = std::vector<Member>;

  Json() = default;
  template <std::same_as<bool> T>
  Json(T value) : value_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Json(T value) : value_(static_cast<int64_t>(value)) {}
  Json(double value) : value_(value) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json MakeArray(Items items = {});
  static Json MakeObject(Members members = {});
  // Comments are allowed. Throws with the line and column of a fault.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  // On one line.
  std::string Dump() const;

  bool isNull() const { return value_.index() == 0; }
  bool isBool() const { return std::holds_alternative<bool>(value_); }
  bool isInteger() const { return std::holds_alternative<int64_t>(value_); }
  bool isNumber() const { return isInteger() || std::holds_alternative<double>(value_); }
  bool isString() const { return std::holds_alternative<std::string>(value_); }
  bool isArray() const { return std::holds_alternative<std::shared_ptr<Items>>(value_); }
  bool isObject() const { return std::holds_alternative<std::shared_ptr<Members>>(value_); }

  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  double AsDouble() const;
  const std::string& AsString() const;
  // Null reads as an empty array or object, so that an optional list needs no test.
  const Items& items() const;
  const Members& members() const;

  // Of an array or an object; otherwise 0.
  size_t size() const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const Json* Find(std::string_view key) const;
  // Null when the member is missing.
  const Json& operator[](std::string_view key) const;
  const Json& operator[](size_t index) const;
  // Throws when the member is missing.
  const Json& Need(std::string_view key) const;
  // Throws when the object has a member that is not listed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // On null these first make an object or an array.
  Json& Edit(std::string_view key);
  Json& Set(std::string_view key, Json value);
  Json& Push(Json item);
  void Erase(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  [[noreturn]] void FailExpecting(std::string_view kind) const;
  template <class T>
  T& Own();

  std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<Items>, std::shared_ptr<Members>>
      value_;
};

}  // namespace rb
