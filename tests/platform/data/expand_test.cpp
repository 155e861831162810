/*
 * Checks the templating of JSON data by pairs: a text with the result it must expand to, or a
 * faulty text with words its error must contain.
 */
#include "platform/data/expand.h"

#include <gmock/gmock.h>

#include "platform/base/error.h"

namespace rb {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Expand, CarriesOutEachRule) {
  // In the first case b is 2 * 3 = 6, so the key becomes "y2" and b / 4 gives "n1.5". A null
  // parameter removes the member that uses it, while a literal null stays. Columns run faster than
  // rows, and $n counts from 1 with skipped items included, hence 1 and 3.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"params": {"a": 2, "b": "=a * 3"}, "x": "$b", "y${a}": "n${b / 4}"})", R"({"x": 6, "y2": "n1.5"})"},
      {R"({"params": {"a": null}, "gone": "$a", "kept": null})", R"({"kept": null})"},
      {R"([{"repeat": [2, 2], "do": ["=col + 10 * row"]}])", "[0, 1, 10, 11]"},
      {R"([{"each": [{"k": 1}, {"k": 2}, {"k": 3}], "if": "=k != 2", "v": "$n"}])", R"([{"v": 1}, {"v": 3}])"},
      {R"([{"each": ["a", "b"], "as": "s", "do": [{"repeat": 2, "do": ["${s}${i}"]}]}])",
       R"(["a0", "a1", "b0", "b1"])"},
      {R"({"let": {"l": [1, 2]}, "x": [0, "...$l", "=l[1] > 1 && !0 ? 'y' : 'n'"]})", R"({"x": [0, 1, 2, "y"]})"},
      {R"json(["$$5", "==x", "=10 - 4 - 3", "=-2 * (1 + 2)"])json", R"(["$5", "=x", 3, -6])"}};
  for (const auto& [given, wanted] : cases)
    EXPECT_EQ(Expand(Json::Parse(given)).Dump(), Json::Parse(wanted).Dump()) << given;
}

TEST(Expand, SaysWhatIsWrong) {
  const std::pair<std::string, const char*> cases[] = {
      {R"(["$nobody"])", "nobody"},          {R"(["=1 / 0"])", "not a number"},
      {R"(["=(1 + 2"])", "missing"},         {R"([{"repeat": 1e9}])", "cannot repeat"},
      {R"({"a": 1, "a": 2})", "twice"},      {"{\n\"a\": }", "line 2"},
      {std::string(5000, '['), "too deeply"}};
  // Parsing and expanding share one lambda because some faults are found by the first and others
  // by the second.
  for (const auto& [given, message] : cases) {
    EXPECT_THAT([&] { Expand(Json::Parse(given)); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
  EXPECT_THAT([] { Expand(Json::Parse(R"({"params": {"a": 1}})"), Json::Parse(R"({"b": 1})")); },
              ThrowsMessage<Error>(HasSubstr("no parameter \"b\"")));
}

}  // namespace
}  // namespace rb
