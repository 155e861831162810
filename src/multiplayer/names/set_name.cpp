/*
 * Chooses a display name for an object as it is created and writes it on the text found among its
 * children. The first match decides: a boss's own name, the mad scientist, a nickname for a bot
 * tag, and otherwise a word cut from the object's name with a random number. The choice stays in
 * `characterName`, so a later call keeps the name and draws only the font again.
 */
#include "multiplayer/names/set_name.h"

#include <cctype>

#include "enemies/kinds/boss.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

constexpr int kZombieNumberLimit = 9999;  // never drawn

// There is at least one part, even for an empty name, and neighbouring underscores leave an empty
// part between them: "A__B" gives "A", "" and "B".
std::vector<std::string> SplitAtUnderscores(const std::string& name) {
  std::vector<std::string> parts(1);
  for (char c : name) {
    if (c == '_') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// Takes the last part but one: "ZOMBIE_COP_01" gives "COP". Of two parts it takes the second up to
// a space, so "Zombie_Runner (1)" gives "Runner"; a name without underscores gives nothing. The
// tests respect case, and "grenade" comes before the others.
std::string KindWord(const std::string& objectName) {
  if (objectName.find("grenade") != std::string::npos) return "Savage";
  const std::vector<std::string> parts = SplitAtUnderscores(objectName);
  const size_t n = parts.size();
  if (n >= 3) {
    if (objectName.find("TUTORIAL") != std::string::npos) return parts[n - 3];
    if (objectName.find("Prostitute") != std::string::npos) return "Beauty";
    return parts[n - 2];
  }
  if (n == 2) return parts[1].substr(0, parts[1].find(' '));
  return "";
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool ContainsBot(std::string_view tag) {
  std::string lower(tag);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("bot") != std::string::npos;
}

}  // namespace

void SetName::Describe(Schema<SetName>& type) {
  type.Optional("characterName", &SetName::characterName)
      .Optional("fonts", &SetName::fonts)
      .Shown("characterNameText", &SetName::characterNameText)
      .Operation("OverrideName", &SetName::OverrideName);
}

const std::string& SetName::RandomBotName() {
  const std::vector<std::string>& names = botNames();
  return names[Random().Range(0, static_cast<int>(names.size()))];
}

void SetName::OnCreate() {
  characterNameText = object().GetInChildren<Text>(Inactive::kInclude);
  SetNameOnHealthBar(object());
}

std::string SetName::ZombieName(const std::string& objectName, int number) {
  // The number is padded to four digits: "ZOMBIE_COP_01" with 42 becomes "COP_0042".
  return fmt::format("{}_{:04}", KindWord(objectName), number);
}

void SetName::SetNameOnHealthBar(Object& target) {
  // The index also decides the capitals: font 0 raises the first letter only, any other font the
  // whole name.
  const int font = fonts.empty() ? 0 : Random().Range(0, static_cast<int>(fonts.size()));
  const auto inFont = [font](std::string source) {
    if (font != 0) {
      source = Upper(source);
    } else if (!source.empty()) {
      source[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(source[0])));
    }
    return source;
  };
  if (characterName.empty()) {
    if (const Ref<Boss> boss = target.Get<Boss>()) {
      characterName = inFont(boss->bossName);
    } else if (target.name() == "ZOMBIE_MAD_SCIENTIST") {
      characterName = inFont("MAD SCIENTIST");
    } else if (ContainsBot(target.tag())) {
      // The board keeps one line for each name: a bot under the player's would score its kills for him. Nor may it
      // differ only in its capitals, as the end screens show every name in capitals.
      const std::string player =
          Upper(MultiplayerController::Instance ? MultiplayerController::Instance->playerName : "");
      // An empty player name matches no nickname, so the first draw then stands.
      do {
        characterName = inFont(RandomBotName());
      } while (Upper(characterName) == player);
    } else {
      characterName = inFont(ZombieName(target.name(), Random().Range(0, kZombieNumberLimit)));
    }
  }
  // The name is already stored by now, so an object without a label has one too.
  if (!characterNameText) return;
  if (!fonts.empty()) characterNameText->font = fonts[font];
  characterNameText->SetText(characterName);
}

void SetName::OverrideName(const std::string& text) {
  if (characterNameText) characterNameText->SetText(text);
}

}  // namespace rb
