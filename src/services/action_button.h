#pragma once

#include "platform/scene/component.h"

namespace rb {

// Lets a button reach a static operation: `OnClicked` calls it.
template <void (*action)()>
class ActionButton : public Component {
 public:
  static void Describe(Schema<ActionButton>& type) { type.Operation("OnClicked", &ActionButton::OnClicked); }
  void OnClicked() { action(); }
};

}  // namespace rb
