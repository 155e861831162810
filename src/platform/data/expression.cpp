/*
 * Computes the value of an expression while reading it, without building a tree. Evaluate makes a
 * Parser for one text, whose methods call each other from the loosest operator, Choice, down to
 * Atom, each taking what it understands off the front of rest_. Names are looked up through
 * Scope::Get, from the innermost scope outwards. As there is no tree, the operands of "?", "&&"
 * and "||" are all worked out, and an error in one that is not chosen still throws.
 */
#include "platform/data/expression.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <numbers>

#include "platform/base/error.h"
#include "platform/math/random.h"

namespace rb {
namespace {

// Whole results stay whole, so that they can stand in names and counts.
Json Number(double value) {
  // Catches 1 / 0, 1 % 0 and sqrt(-1) alike.
  if (!std::isfinite(value)) Fail("the result is not a number");
  // 6 / 2 gives the integer 3. Below 1e15 a double holds whole numbers exactly, and the cast stays
  // in range.
  return value == std::floor(value) && std::abs(value) < 1e15 ? Json(static_cast<int64_t>(value)) : Json(value);
}

Json Apply(std::string_view function, const Json& arguments) {
  // Angles are in degrees: sin(90) is 1.
  constexpr double kRadians = std::numbers::pi / 180;
  // Must stand before the line that reads a number, which would throw on a text or a list. For a
  // text this counts bytes.
  if (function == "len") return arguments[0].isString() ? arguments[0].AsString().size() : arguments[0].size();
  const double a = arguments[0].AsDouble();
  if (function == "sin") return Number(std::sin(a * kRadians));
  if (function == "cos") return Number(std::cos(a * kRadians));
  if (function == "abs") return Number(std::abs(a));
  if (function == "floor") return Number(std::floor(a));
  if (function == "sqrt") return Number(std::sqrt(a));
  // Seeding with the bits keeps fractions apart: 0.1 and 0.2 differ, where a cast to a whole
  // number would make both 0.
  if (function == "noise") return Number(Rng(std::bit_cast<uint64_t>(a)).Value());
  if (function == "min") return Number(std::min(a, arguments[1].AsDouble()));
  if (function == "max") return Number(std::max(a, arguments[1].AsDouble()));
  if (function == "pow") return Number(std::pow(a, arguments[1].AsDouble()));
  Fail("unknown function \"{}\"", function);
}

// Recursive descent, one method for each level of precedence.
class Parser {
 public:
  // Keeps a view and a reference, so the text and the scope must outlive the parser.
  Parser(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

  Json Whole() {
    Json value = Choice();
    SkipSpace();
    // Anything left over is an error: "1 2" stops at the 2.
    if (!rest_.empty()) Fail("cannot make sense of \"{}\"", rest_);
    return value;
  }

 private:
  static constexpr int kDeepest = 50;

  Json Choice() {
    Json condition = Either();
    if (!Take("?")) return condition;
    // The branches nest without passing through Unary, so they count their own depth.
    if (++depth_ > kDeepest) Fail("nested too deeply");
    Json yes = Choice();
    Expect(":");
    // Recursion on this side lets choices chain: a ? b : c ? d : e reads as a ? b : (c ? d : e).
    Json no = Choice();
    --depth_;
    return IsTruthy(condition) ? yes : no;
  }

  Json Either() {
    Json value = Both();
    while (Take("||")) {
      // The right side is read before the test, since its text must be consumed either way. The
      // result is an operand, not true or false: 0 || 'x' gives 'x'.
      if (Json other = Both(); !IsTruthy(value)) value = other;
    }
    return value;
  }

  Json Both() {
    Json value = Comparison();
    while (Take("&&")) {
      // Likewise gives an operand: 2 && 3 is 3, and 0 && 3 is 0.
      if (Json other = Comparison(); IsTruthy(value)) value = other;
    }
    return value;
  }

  // Takes one comparison at most, so 1 < 2 < 3 fails in Whole at the second sign.
  Json Comparison() {
    Json left = Sum();
    if (Take("==")) return left == Sum();
    if (Take("!=")) return left != Sum();
    // The two-character signs go before "<" and ">", which would match their first character and
    // leave the "=" behind.
    if (Take("<=")) return left.AsDouble() <= Sum().AsDouble();
    if (Take(">=")) return left.AsDouble() >= Sum().AsDouble();
    if (Take("<")) return left.AsDouble() < Sum().AsDouble();
    if (Take(">")) return left.AsDouble() > Sum().AsDouble();
    return left;
  }

  // The loop groups from the left: 10 - 4 - 3 is 3. Both sides must be numbers; "+" does not join
  // texts.
  Json Sum() {
    for (Json value = Product();;) {
      if (Take("+")) {
        value = Number(value.AsDouble() + Product().AsDouble());
      } else if (Take("-")) {
        value = Number(value.AsDouble() - Product().AsDouble());
      } else {
        return value;
      }
    }
  }

  Json Product() {
    for (Json value = Unary();;) {
      if (Take("*")) {
        value = Number(value.AsDouble() * Unary().AsDouble());
      } else if (Take("/")) {
        value = Number(value.AsDouble() / Unary().AsDouble());
      } else if (Take("%")) {
        // The sign follows the left side: -7 % 3 is -1.
        value = Number(std::fmod(value.AsDouble(), Unary().AsDouble()));
      } else {
        return value;
      }
    }
  }

  Json Unary() {
    // Brackets, signs, indexes and arguments all nest through here, so this count bounds the use
    // of the stack.
    if (++depth_ > kDeepest) Fail("nested too deeply");
    // The inner Unary also takes any index that follows, so -list[0] negates the item, not the
    // list.
    Json value = Take("-") ? Number(-Unary().AsDouble()) : Take("!") ? Json(!IsTruthy(Unary())) : Atom();
    while (Take("[")) {
      const Json index = Choice();
      // A text picks a member, null if missing; a number picks an item and throws beyond the end.
      // A negative one becomes huge in the cast and fails the same way.
      value = index.isString() ? value[index.AsString()] : value[static_cast<size_t>(index.AsInt())];
      Expect("]");
    }
    --depth_;
    return value;
  }

  Json Atom() {
    if (Take("(")) {
      Json value = Choice();
      Expect(")");
      return value;
    }
    if (Take("'")) {
      // There is no escape, so a text cannot contain a single quote.
      Json text = TakeWhile([](char c) { return c != '\''; });
      Expect("'");
      return text;
    }
    if (!rest_.empty() && (std::isdigit(static_cast<unsigned char>(rest_[0])) || rest_[0] == '.')) {
      double number = 0;
      rest_.remove_prefix(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr - rest_.data());
      return Number(number);
    }
    Take("$");  // optional here, so that a name can be written the same way everywhere
    // Dots belong to the name, and Get takes the path apart. isalnum needs the unsigned type, as
    // negative values are undefined for it.
    const auto name = TakeWhile([](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
    if (name.empty()) Fail("a value is missing before \"{}\"", rest_);
    if (name == "true" || name == "false") return name == "true";
    if (name == "null") return {};
    // Only a following bracket makes a function, so a scope may also hold a name such as "min".
    if (!Take("(")) return scope_.Get(name);
    Json arguments;
    // Reads at least one argument, so Apply can count on the first.
    do {
      arguments.Push(Choice());
    } while (Take(","));
    Expect(")");
    return Apply(name, arguments);
  }

  template <class Test>
  std::string_view TakeWhile(Test test) {
    const std::string_view taken = rest_.substr(0, std::ranges::find_if_not(rest_, test) - rest_.begin());
    rest_.remove_prefix(taken.size());
    return taken;
  }
  void SkipSpace() {
    TakeWhile([](char c) { return c == ' '; });
  }
  // Compares the beginning only and consumes nothing on failure, so callers can try one token
  // after another.
  bool Take(std::string_view token) {
    SkipSpace();
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }
  void Expect(std::string_view token) {
    if (!Take(token)) Fail("\"{}\" is missing", token);
  }

  std::string_view rest_;
  const Scope& scope_;
  int depth_ = 0;
};

}  // namespace

Json Scope::Get(std::string_view path) const {
  size_t dot = path.find('.');
  const std::string_view name = path.substr(0, dot);
  const Json* value = nullptr;
  // Stops at the nearest scope that has the name, even with null as its value, so an inner null
  // hides an outer value.
  for (const Scope* scope = this; scope && !value; scope = scope->outer) value = scope->names.Find(name);
  if (!value) Fail("unknown name \"{}\"", name);
  while (dot != std::string_view::npos) {
    path.remove_prefix(dot + 1);
    dot = path.find('.');
    const std::string_view step = path.substr(0, dot);
    size_t index = 0;
    const bool isIndex = std::from_chars(step.data(), step.data() + step.size(), index).ec == std::errc();
    // Digits count as an index only on a list; an object is searched for them as a key.
    // "car.size.0" takes "size" from the car, then its first item.
    value = isIndex && value->isArray() ? &(*value)[index] : &(*value)[step];
  }
  return *value;
}

Json Evaluate(std::string_view expression, const Scope& scope) {
  return InContext([&] { return fmt::format("in \"{}\"", expression); },
                   [&] { return Parser(expression, scope).Whole(); });
}

bool IsTruthy(const Json& value) {
  if (value.isBool()) return value.AsBool();
  if (value.isNumber()) return value.AsDouble() != 0;
  // The text '0' is true, since it is not empty.
  if (value.isString()) return !value.AsString().empty();
  return value.size() > 0;
}

}  // namespace rb
