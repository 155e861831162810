#include <gtest/gtest.h>

#include "platform/base/error.h"
#include "platform/data/expand.h"
#include "support/mutator.h"

namespace rb {
namespace {

constexpr int kCases = 3000;

// Samples in the shape of the game's data files, with the templating rules in use.
constexpr std::string_view kSamples[] = {
    R"({"params": {"a": 2, "b": "=a * 3"}, "x": "$b", "y${a}": "n${b / 4}"} // a note)",
    R"([{"repeat": [2, 3], "do": [{"at": ["=col * 2.5", 0, "=row"], "name": "box${col}_${row}"}]}])",
    R"([{"each": [{"k": 1}, {"k": 2}], "if": "=k != 2 && !0", "v": "$n", "w": "=k > 1 ? 'y' : 'n'"}])",
    R"j({"let": {"l": [1, 2, {"c": "x"}]}, "x": [0, "...$l", "=l[2].c", "=len(l) % 2", "=pow(2, 3) - abs(-1)"]})j",
    R"(/* block */ {"s": "\u00e9\"\\", "n": -1.5e3, "t": true, "f": false, "z": null, "e": [], "o": {}})",
    R"j([{"each": ["a", "b"], "as": "s", "do": [{"repeat": 2, "do": ["${s}${i}", "=min(i, 1)"]}]}])j",
};
constexpr std::string_view kTokens[] = {
    "{",
    "}",
    "[",
    "]",
    "\"",
    ",",
    ":",
    "//",
    "/*",
    "*/",
    "\\u",
    "\\",
    "$",
    "${",
    "=",
    "...$",
    "'",
    "(",
    ")",
    "?",
    "&&",
    "||",
    "!",
    "-",
    "1e999",
    "-9223372036854775809",
    "18446744073709551616",
    "0.",
    "null",
    "\"repeat\":",
    "\"each\":",
    "\"do\":",
    "\"if\":",
    "\"as\":",
    "\"let\":",
    "\"params\":",
    "[99999]",
    "[-1]",
    "\xff",
    "\xc3",
};

// Whatever the text, reading and templating it gives a value or says what is wrong; nothing else escapes.
TEST(DataFuzz, DamagedDataIsReadOrRefusedCleanly) {
  Mutator mutator(13, kTokens);
  int read = 0;
  for (int i = 0; i < kCases; ++i) {
    const std::string text = mutator.Mutate(std::string(kSamples[i % std::size(kSamples)]));
    SCOPED_TRACE(testing::Message() << "case " << i << ": " << text);
    try {
      const Json parsed = Json::Parse(text);
      EXPECT_EQ(Json::Parse(parsed.Dump()), parsed);
      const Json expanded = Expand(parsed);
      (void)expanded.Dump();
      ++read;
    } catch (const Error&) {
    } catch (const std::exception& error) {
      ADD_FAILURE() << "not a clean refusal: " << error.what();
    }
    EXPECT_NO_THROW((void)Json::TryParse(text));
  }
  EXPECT_GT(read, kCases / 50);  // the damage leaves enough readable to reach the templating
}

// Expressions recurse; a text that comes from outside must not be able to run the stack out.
TEST(DataFuzz, DeepExpressionsAreRefused) {
  for (const std::string& expression :
       {std::string(100000, '-') + "1", std::string(100000, '(') + "1", std::string(100000, '!') + "1"}) {
    EXPECT_THROW(Expand(Json::MakeArray({"=" + expression})), Error) << expression.substr(0, 4);
  }
  std::string chain;
  for (int i = 0; i < 50000; ++i) chain += "1 ? ";
  chain += "1";
  for (int i = 0; i < 50000; ++i) chain += " : 0";
  EXPECT_THROW(Expand(Json::MakeArray({"=" + chain})), Error);
}

}  // namespace
}  // namespace rb
