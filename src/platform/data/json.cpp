/*
 * Holds a value in a variant, with lists and objects behind shared pointers, so that a copy costs
 * little. Every change to a container goes through Own, which first gives this value contents of
 * its own if they are shared. Reads check the kind and throw on a mismatch, while Find and the
 * lookup by key answer a wrong kind or a missing member with nothing or null.
 */
#include "platform/data/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/error.h"

namespace rb {
namespace {

// One lasting null, so that a lookup can return a reference even when nothing is found.
const Json& Null() {
  static const Json null;
  return null;
}

}  // namespace

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Through a copy, since `other` may lie inside this value.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

Json Json::MakeArray(Items items) {
  Json array;
  array.value_ = std::make_shared<Items>(std::move(items));
  return array;
}

Json Json::MakeObject(Members members) {
  Json object;
  object.value_ = std::make_shared<Members>(std::move(members));
  return object;
}

void Json::FailExpecting(std::string_view kind) const { Fail("expected {}, found {:.60}", kind, Dump()); }

bool Json::AsBool() const {
  if (!isBool()) FailExpecting("true or false");
  return std::get<bool>(value_);
}

int Json::AsInt() const {
  const int64_t value = AsInt64();
  // 3000000000 fails here instead of wrapping round.
  if (!std::in_range<int>(value)) FailExpecting("a smaller number");
  return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
  if (isInteger()) return std::get<int64_t>(value_);
  const double value = AsDouble();
  // 3.0 passes as 3, and 3.5 does not. NaN fails the first test and infinity the second; casting a
  // double of 2^63 or more would be undefined.
  if (value != std::floor(value) || std::abs(value) >= 0x1p63) FailExpecting("a whole number");
  return static_cast<int64_t>(value);
}

double Json::AsDouble() const {
  if (!isNumber()) FailExpecting("a number");
  return isInteger() ? static_cast<double>(std::get<int64_t>(value_)) : std::get<double>(value_);
}

const std::string& Json::AsString() const {
  if (!isString()) FailExpecting("a text");
  return std::get<std::string>(value_);
}

const Json::Items& Json::items() const {
  static const Items none;
  if (isNull()) return none;
  if (!isArray()) FailExpecting("a list");
  return *std::get<std::shared_ptr<Items>>(value_);
}

const Json::Members& Json::members() const {
  static const Members none;
  if (isNull()) return none;
  if (!isObject()) FailExpecting("an object");
  return *std::get<std::shared_ptr<Members>>(value_);
}

size_t Json::size() const { return isArray() ? items().size() : isObject() ? members().size() : 0; }

const Json* Json::Find(std::string_view key) const {
  // Lets lookups chain: in value["a"]["b"] a missing "a" ends in null.
  if (!isObject()) return nullptr;
  for (const auto& [name, value] : members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* found = Find(key);
  return found ? *found : Null();
}

const Json& Json::operator[](size_t index) const {
  if (index >= items().size()) FailExpecting(fmt::format("a list of at least {}", index + 1));
  return items()[index];
}

const Json& Json::Need(std::string_view key) const {
  const Json* found = Find(key);
  if (!found) Fail("\"{}\" is missing", key);
  return *found;
}

void Json::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [name, value] : members()) {
    if (std::ranges::find(keys, name) == keys.end())
      Fail("unknown key \"{}\" (known: {})", name, fmt::join(keys, ", "));
  }
}

template <class T>
T& Json::Own() {
  if (isNull()) value_ = std::make_shared<T>();
  auto* shared = std::get_if<std::shared_ptr<T>>(&value_);
  if (!shared) FailExpecting(std::is_same_v<T, Items> ? "a list" : "an object");
  // Copies one level only; inner containers stay shared until they are edited in turn.
  if (shared->use_count() > 1) *shared = std::make_shared<T>(**shared);
  return **shared;
}

// Adding a member can move the others, and a copy shares the contents, so use the reference before
// the object is next changed or copied.
Json& Json::Edit(std::string_view key) {
  Members& members = Own<Members>();
  for (auto& [name, value] : members) {
    if (name == key) return value;
  }
  return members.emplace_back(key, Json()).second;
}

// Taking the value by copy lets an object be set into itself: the copy shares the contents, so Own
// separates the two and no cycle forms.
Json& Json::Set(std::string_view key, Json value) {
  Edit(key) = std::move(value);
  return *this;
}

Json& Json::Push(Json item) {
  Own<Items>().push_back(std::move(item));
  return *this;
}

void Json::Erase(std::string_view key) {
  // Asking first keeps null from becoming an object and shared contents from being copied for
  // nothing.
  if (Has(key)) std::erase_if(Own<Members>(), [key](const Member& member) { return member.first == key; });
}

bool Json::operator==(const Json& other) const {
  // 1 equals 1.0, although the variant holds them as different kinds.
  if (isNumber() && other.isNumber() && isInteger() != other.isInteger()) return AsDouble() == other.AsDouble();
  // Comparing the variants would compare the pointers, not the contents.
  if (isArray() && other.isArray()) return items() == other.items();
  // Order counts: {"a":1,"b":2} differs from {"b":2,"a":1}.
  if (isObject() && other.isObject()) return members() == other.members();
  return value_ == other.value_;
}

}  // namespace rb
