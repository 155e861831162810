/*
 * Rewrites a document into plain data by walking it recursively. ExpandValue sorts by kind: texts
 * go to ExpandText, list items to ExpandItem, which may add none or many, and objects to
 * ExpandMembers under a scope of their own. Each scope lives on the stack of the call that made it
 * and points to the one around it, so inner names hide outer ones. The input stays as it was,
 * since the results are built anew or on copies.
 */
#include "platform/data/expand.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/data/assets.h"
#include "platform/data/expression.h"

namespace rb {
namespace {

// Holds for one rule, on columns times rows; nested rules multiply.
constexpr int kMostRepeats = 100000;

Json ExpandValue(const Json& value, const Scope& scope);
void ExpandItem(const Json& item, const Scope& scope, Json::Items& out);

Json Interpolate(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open; (open = text.find("${")) != std::string_view::npos;) {
    // The first closing brace ends the expression, so an expression cannot hold one itself.
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) Fail("\"}}\" is missing in \"{}\"", text);
    const Json value = Evaluate(text.substr(open + 2, close - open - 2), scope);
    result += text.substr(0, open);
    // A text goes in bare, other kinds as JSON, and null as nothing: "lane-${i}" with i = 2 gives
    // "lane-2".
    if (!value.isNull()) result += value.isString() ? value.AsString() : value.Dump();
    text.remove_prefix(close + 1);
  }
  return result += text;
}

// The result of "=" or "$name" keeps its kind, while "${...}" always makes a text: with n = 3,
// "$n" is the number 3 and "${n}" the text "3".
Json ExpandText(std::string_view text, const Scope& scope) {
  // Doubling the first sign escapes it: "==x" gives "=x". This must come first, since the tests
  // below would take such a text for an expression.
  if (text.starts_with("$$") || text.starts_with("==")) return text.substr(1);
  if (text.size() > 1 && text[0] == '=') return Evaluate(text.substr(1), scope);
  if (text.size() > 1 && text[0] == '$' && text[1] != '{') return Evaluate(text, scope);
  return Interpolate(text, scope);
}

// Later names can use earlier ones.
void Define(const Json& definitions, Scope& scope, const Json& given = {}) {
  for (const auto& [name, value] : definitions.members()) {
    const Json* override = given.Find(name);
    // A given value is used as it stands, even null; only a default is expanded. {"a": 2, "b":
    // "=a*3"} sets b to 6.
    scope.names.Set(name, override ? *override : ExpandValue(value, scope));
  }
}

Json ExpandMembers(const Json& object, const Scope& scope) {
  Json::Members members;
  members.reserve(object.size());
  for (const auto& [key, value] : object.members()) {
    if (key == "let") continue;
    Json expanded = ExpandValue(value, scope);
    // A parameter left at null leaves its member out, so that the reader's own default holds.
    if (expanded.isNull() && !value.isNull()) continue;
    members.emplace_back(Interpolate(key, scope).AsString(), std::move(expanded));
  }
  return Json::MakeObject(std::move(members));
}

// The names that each copy of an "each" or "repeat" item sees, but for its index.
Json::Items Rounds(const Json& rule, const Scope& scope) {
  Json::Items rounds;
  if (rule.Has("each")) {
    Json rows = ExpandValue(rule["each"], scope);
    // A text names a data asset that holds the rows.
    if (rows.isString()) rows = Assets::ReadData(rows.AsString());
    for (const Json& row : rows.items()) {
      rounds.push_back(row.isObject() ? row : Json());
      // A row's members become names of their own, and "it" is the whole row. Set copies the
      // shared contents first, so the row itself does not gain an "it".
      rounds.back().Set("it", row);
    }
    return rounds;
  }
  const Json count = ExpandValue(rule["repeat"], scope);
  // Both factors fit an int, so their product cannot overflow 64 bits before it is checked.
  const int64_t columns = count.isArray() ? count[0].AsInt() : count.AsInt();
  const int64_t rows = count.isArray() ? count[1].AsInt() : 1;
  if (columns < 0 || rows < 0 || columns * rows > kMostRepeats) Fail("cannot repeat {} times", count.Dump());
  for (int64_t i = 0; i < columns * rows; ++i) {
    // [3, 2] makes 6 rounds, and the one with i = 4 has col 1 and row 1. With 0 columns the loop
    // does not run, so nothing divides by 0.
    rounds.push_back(count.isArray() ? Json::MakeObject({{"col", i % columns}, {"row", i / columns}}) : Json());
  }
  return rounds;
}

void ExpandRepeated(const Json& item, const Scope& scope, Json::Items& out) {
  Json body = item;
  // Left in, these keys would make ExpandItem repeat the body without end. "let", "if" and "do"
  // stay and are worked out afresh for each copy.
  for (const char* key : {"each", "repeat", "as"}) body.Erase(key);
  int index = 0;
  for (Json& names : Rounds(item, scope)) {
    if (item.Has("as")) {
      // "as" puts one name in place of all the others, so an inner loop does not hide the outer
      // one's "it" or "i".
      names = Json::MakeObject({{item["as"].AsString(), item.Has("each") ? names["it"] : Json(index)}});
    } else {
      names.Set("i", index).Set("n", index + 1);
    }
    ExpandItem(body, Scope{std::move(names), &scope}, out);
    ++index;
  }
}

// One item of a list can become any number of them.
void ExpandItem(const Json& item, const Scope& outer, Json::Items& out) {
  if (item.isString() && item.AsString().starts_with("...$")) {
    // Dropping the three dots leaves "$name". The items are added without another expansion, and a
    // null list adds none.
    const Json list = Evaluate(std::string_view(item.AsString()).substr(3), outer);
    out.insert(out.end(), list.items().begin(), list.items().end());
  } else if (item.Has("each") || item.Has("repeat")) {
    ExpandRepeated(item, outer, out);
  } else if (item.Has("if") || item.Has("do")) {
    Scope scope{{}, &outer};
    // Comes before the test, so that "if" can use the names of "let".
    Define(item["let"], scope);
    if (item.Has("if") && !IsTruthy(ExpandValue(item["if"], scope))) return;
    if (item.Has("do")) {
      // The group itself vanishes and only its items remain, so any other member would be lost
      // without a word.
      item.AllowOnly({"if", "let", "do"});
      for (const Json& inner : item["do"].items()) ExpandItem(inner, scope, out);
    } else {
      Json body = item;
      body.Erase("if");
      // Not ExpandValue, which would define "let" a second time.
      out.push_back(ExpandMembers(body, scope));
    }
  } else {
    out.push_back(ExpandValue(item, outer));
  }
}

Json ExpandValue(const Json& value, const Scope& outer) {
  if (value.isString()) return ExpandText(value.AsString(), outer);
  if (value.isArray()) {
    Json::Items items;
    items.reserve(value.size());
    for (const Json& item : value.items()) ExpandItem(item, outer, items);
    return Json::MakeArray(std::move(items));
  }
  if (!value.isObject()) return value;
  // Only an object with no other member is replaced by the data; otherwise "table" is an ordinary
  // member.
  if (value.Has("table") && value.size() == 1) return Assets::ReadData(ExpandValue(value["table"], outer).AsString());
  Scope scope{{}, &outer};
  Define(value["let"], scope);
  return ExpandMembers(value, scope);
}

}  // namespace

// Names are checked before any work. Without "params" the lookup gives null, so every name in
// `with` is refused.
Json Expand(const Json& document, const Json& with) {
  for (const auto& [name, value] : with.members()) {
    if (!document["params"].Has(name)) Fail("there is no parameter \"{}\"", name);
  }
  Scope scope;
  Define(document["params"], scope, with);
  Json body = document;
  body.Erase("params");
  return ExpandValue(body, scope);
}

}  // namespace rb
