/*
 * Switches a Text between two wordings: the touch one is read from it once at creation, and
 * SetText runs only when the words differ.
 */
#include "platform/ui/keys_text.h"

#include "platform/input/devices.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace rb {

void KeysText::Describe(Schema<KeysText>& type) { type.Field("keys", &KeysText::keys); }

void KeysText::OnCreate() {
  label = Get<Text>();
  if (label) touch = label->text();
}

void KeysText::Apply() {
  if (!label) return;
  const std::string& words = input::TouchSeen() ? touch : keys;
  if (label->text() != words) label->SetText(words);
}

}  // namespace rb
