#pragma once

#include "platform/scene/component.h"

namespace rb {

// Shows a counter of its own, which has nothing to do with the coins, in the text of its object.
class ScoreLabel : public Component {
 public:
  static inline int score = 0;

 private:
  void OnCreate() override { score = 0; }
  void OnFrame() override;
};

}  // namespace rb
