#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/net/http.h"

namespace rb {

class Links {
 public:
  // Shows the address to the player, who can copy it. It is never handed to another program.
  static void Open(const std::string& address);
};

// Hands things to the player to pass on.
class ShareSheet {
 public:
  struct File {
    std::filesystem::path path;
    std::string type;
    std::string subject;
    std::string text;
  };

  // Offers to save a copy in the data folder's clips/, since the game may overwrite the file itself.
  static void ShareFile(const std::string& title, const File& file);
  // Shows the text and puts it on the clipboard.
  static void ShareText(const std::string& text);
};

// The GIF hosting service of the settings or, with none set, the data folder's clips/, which answers in the same way.
class GifHost {
 public:
  static void Upload(std::vector<FormPart> form, Http::Callback done);
  // What stands before an id in a clip's link.
  static std::string mediaAddress();
};

}  // namespace rb
