#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// The name label of a bot or a zombie.
class SetName : public Component {
 public:
  static void Describe(Schema<SetName>& type);

  // Makes up a name for `target` unless there is one already, and shows it.
  void SetNameOnHealthBar(Object& target);
  // Shows other text on the label; `characterName` stays.
  void OverrideName(const std::string& text);

  std::string characterName;
};

}  // namespace rb
