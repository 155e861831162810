#include "multiplayer/names/set_name.h"

#include "platform/scene/schema.h"

namespace rb {

void SetName::Describe(Schema<SetName>& type) {
  type.Shown("characterName", &SetName::characterName).Operation("OverrideName", &SetName::OverrideName);
}

void SetName::SetNameOnHealthBar(Object&) {}       // TODO(#11)
void SetName::OverrideName(const std::string&) {}  // TODO(#11)

}  // namespace rb
