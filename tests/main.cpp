/*
 * Runs the registered tests, with the console log limited to warnings.
 */
#include <gmock/gmock.h>

#include "platform/base/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  rb::Log::SetConsoleLevel(rb::Log::Level::kWarning);
  return RUN_ALL_TESTS();
}
