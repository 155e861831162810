/*
 * Declares the shared launch options on a CLI11 parser. The parser keeps references into
 * `options`, which must therefore outlive the parse.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace rb {

void AddLaunchOptions(CLI::App& parser, LaunchOptions& options) {
  parser.add_option("--data-dir", options.run.dataFolder, "Folder for the save, the settings and the log")
      ->type_name("DIR");
  parser.add_option("--scene", options.scene, "Scene to start in")->type_name("NAME")->capture_default_str();
  const auto readSize = [&options](const std::string& text) {
    constexpr int kLeast = 64, kMost = 8192;
    glm::ivec2& size = options.run.screenSize;
    char extra = 0;
    // The %c catches trailing text: "1280x720" converts two items and passes, "1280x720p" converts
    // three and fails. Both sides may be 64 to 8192 inclusive.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        size != glm::clamp(size, kLeast, kMost)) {
      throw CLI::ValidationError("--size", "give a width and a height in pixels, such as 1280x720");
    }
  };
  parser.add_option_function<std::string>("--size", readSize, "Size of the picture [1280x720]")->type_name("WxH");
}

}  // namespace rb
