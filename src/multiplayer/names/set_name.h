#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/font.h"

namespace rb {

class Text;

// The name label of a bot or a zombie. Bots and the player of a match take their nicknames from `botNames`.
class SetName : public Component {
 public:
  static void Describe(Schema<SetName>& type);
  // 1,483 nicknames, a few of them twice; a draw may give the same one to two players.
  static const std::vector<std::string>& botNames();
  static const std::string& RandomBotName();

  // Makes up a name for `target` unless there is one already, and shows it in a font drawn anew.
  void SetNameOnHealthBar(Object& target);
  // Shows other text on the label; `characterName` stays.
  void OverrideName(const std::string& text);

  // The name a label would make up for an object that is neither a boss, the scientist nor a bot.
  static std::string ZombieName(const std::string& objectName, int number);

  std::string characterName;

 private:
  void OnCreate() override;

  Ref<Text> characterNameText;
  std::vector<Font> fonts = {Font::kBold};
};

}  // namespace rb
