// Json to and from text. Kept apart so that only this file pays for the parser's header.
#include <nlohmann/json.hpp>

#include "platform/base/error.h"
#include "platform/data/json.h"

namespace rb {
namespace {

// Documents can come from outside, and everything that walks a value recurses.
constexpr size_t kDeepest = 100;

// Builds a Json from the parser's events; the method names are the parser's.
class Builder {
 public:
  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(int64_t value) { return Add(value); }
  bool number_unsigned(uint64_t value) {
    // Above the largest int64_t a number becomes a double and may lose its last digits.
    return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Json::MakeObject()); }
  bool start_array(size_t) { return Open(Json::MakeArray()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    // Checked when the key arrives, because Set would quietly replace the earlier value.
    if (open_.back().value.Has(name)) Fail("the key \"{}\" stands twice in one object", name);
    open_.back().key = std::move(name);
    return true;
  }
  bool parse_error(size_t, const std::string&, const std::exception& error) {
    const std::string_view message = error.what();
    // Cuts off the parser's bracketed error code and keeps the text with line and column.
    Fail("{}", message.substr(message.find("] ") + 2));
  }

  Json result;

 private:
  struct Container {
    Json value;
    // Waits here between the key event and the value that belongs to it; lists leave it empty.
    std::string key;
  };

  bool Add(Json value) {
    // With nothing open, the value is the whole document.
    if (open_.empty()) {
      result = std::move(value);
    } else if (Container& top = open_.back(); top.value.isArray()) {
      top.value.Push(std::move(value));
    } else {
      top.value.Set(top.key, std::move(value));
    }
    return true;
  }
  bool Open(Json container) {
    // 100 containers may be open at once; one more fails.
    if (open_.size() == kDeepest) Fail("nested too deeply");
    open_.push_back({std::move(container), {}});
    return true;
  }
  // Pops before adding, so that the value lands in its parent. For {"a":[1]} the list closes into
  // "a", then the object closes into result.
  bool Close() {
    Json value = std::move(open_.back().value);
    open_.pop_back();
    return Add(std::move(value));
  }

  std::vector<Container> open_;
};

// Uses the ordered kind, since the plain one would sort the members by name.
nlohmann::ordered_json Native(const Json& value) {
  if (value.isBool()) return value.AsBool();
  // Must precede isNumber, which holds for integers too and would write 3 as 3.0.
  if (value.isInteger()) return value.AsInt64();
  if (value.isNumber()) return value.AsDouble();
  if (value.isString()) return value.AsString();
  if (value.isNull()) return nullptr;
  auto container = value.isArray() ? nlohmann::ordered_json::array() : nlohmann::ordered_json::object();
  if (value.isArray()) {
    for (const Json& item : value.items()) container.push_back(Native(item));
  } else {
    for (const auto& [name, member] : value.members()) container[name] = Native(member);
  }
  return container;
}

}  // namespace

Json Json::Parse(std::string_view text) {
  Builder builder;
  // Faults leave as exceptions thrown by the builder, so the returned flag is not read. Strict
  // refuses text after the value.
  nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                            /*ignore_comments=*/true);
  return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

// Bytes that are not valid UTF-8 are replaced instead of throwing, which matters because error
// messages are built with Dump.
std::string Json::Dump() const { return Native(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

}  // namespace rb
