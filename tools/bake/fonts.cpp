/*
 * Copies the text and icon fonts from the system's folders into the bake, and writes a list that
 * gives each icon's name with its code.
 */
#include <fstream>
#include <sstream>

#include "bake/bakery.h"
#include "bake/steps.h"
#include "platform/base/error.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

const fs::path kTextFonts = "/usr/share/fonts/opentype/league-spartan";
const fs::path kIconFont = "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
const fs::path kIconNames = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

// From the style sheet's lines, `"pause": e034,`, to ours: `pause e034`.
std::string ListIcons() {
  std::ifstream sheet(kIconNames);
  if (!sheet) Fail("{} is missing", kIconNames.string());
  std::string list;
  for (std::string line; std::getline(sheet, line);) {
    std::string name, code;
    std::istringstream(line) >> name >> code;
    // `"pause":` has 8 characters; without the quote in front and the two characters behind, 5 are
    // left: `pause`. Lines of another form are skipped.
    if (!name.starts_with('"') || !name.ends_with("\":")) continue;
    list += fmt::format("{} {}\n", name.substr(1, name.size() - 3), code.substr(0, code.find(',')));
  }
  return list;
}

}  // namespace

void BakeFonts(Bakery& bakery) {
  bakery.Copy(kTextFonts / "LeagueSpartan-Medium.otf", "fonts/regular.otf");
  bakery.Copy(kTextFonts / "LeagueSpartan-Bold.otf", "fonts/bold.otf");
  bakery.Copy(kTextFonts / "LeagueSpartan-Black.otf", "fonts/black.otf");
  bakery.Copy(kIconFont, "fonts/icons.ttf");
  // The digest covers this source as well as the style sheet, so that a change to the parsing
  // counts as a changed input too.
  bakery.Run({{"icon names", Digest().AddPath(kIconNames).AddPath(bakery.project() / "tools/bake/fonts.cpp"),
               [](const fs::path& folder) { WriteFile(folder / "fonts/icons.txt", ListIcons()); }}});
}

}  // namespace rb
