#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

class Text;

// Words for a player on keys and mouse, in place of its Text's words for touch, until a finger is seen.
class KeysText : public Component {
 public:
  static void Describe(Schema<KeysText>& type);

 private:
  void OnCreate() override;
  void OnEnable() override { Apply(); }
  void OnLateFrame() override { Apply(); }
  void Apply();

  std::string keys;
  std::string touch;  // the Text's own words
  Ref<Text> label;
};

}  // namespace rb
