#pragma once

#include "platform/scene/component.h"

namespace rb {

// The door of the metro train.
class enterSubway : public Component {
 public:
  static void Describe(Schema<enterSubway>& type);

  static inline bool isInSubway = false;  // the player rides the train
};

}  // namespace rb
