/*
 * Reads the launch options, stores the given prefs, then answers each line of standard input with
 * one line of JSON until the input ends. A failed command does not stop the loop.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/driver.h"

namespace rb {
namespace {

int Drive(DriverOptions options, const std::vector<std::string>& prefs) {
  for (const std::string& pref : prefs) {
    const size_t equals = pref.find('=');
    // A key alone stands for 1; "lives=3" stores an integer, and "name=Bob", which is not JSON,
    // the string Bob.
    const std::string value = equals == pref.npos ? "1" : pref.substr(equals + 1);
    options.prefs.Set(pref.substr(0, equals), Json::TryParse(value).value_or(value));
  }
  Driver driver(std::move(options));
  for (std::string line; std::getline(std::cin, line);) std::cout << driver.Execute(line).Dump() << std::endl;
  // Quitting before the count is read lets errors logged during shutdown turn the exit status to 1
  // as well.
  driver.Quit();
  return driver.errorCount() > 0;
}

}  // namespace
}  // namespace rb

int main(int argc, char** argv) {
  rb::DriverOptions options;
  std::vector<std::string> prefs;
  CLI::App parser("Runs Rotborough without a window: one command a line in, one line of JSON out. See docs/driver.md.");
  rb::AddLaunchOptions(parser, options);
  parser.get_option("--data-dir")->required();
  parser.add_option("--seed", options.run.seed, "Seed of the run's chance");
  parser.add_option("--pref", prefs, "Store a value first")->type_name("KEY=JSON")->allow_extra_args(false);
  parser.add_flag("--spread-loads", options.run.spreadLoads, "Put a new scene together over frames, as a window does");
  CLI11_PARSE(parser, argc, argv);
  try {
    return rb::Drive(std::move(options), prefs);
  } catch (const std::exception& fault) {
    rb::Log::Error("{}", fault.what());
    return 1;
  }
}
