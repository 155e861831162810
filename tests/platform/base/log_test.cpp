#include "platform/base/log.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace rb {
namespace {

// A player's log is read after the fact, so each line says when it was written, date included.
TEST(Log, TheFileDatesEveryLine) {
  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "dated.log";
  std::filesystem::remove(file);
  Log::OpenFile(file);
  Log::Warning("The disk is {}.", "full");
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  EXPECT_THAT(text.str(), testing::MatchesRegex("20[0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] "
                                                "\\[warning\\] The disk is full\\.\n"));
}

}  // namespace
}  // namespace rb
