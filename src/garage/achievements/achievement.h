#pragma once

#include <limits>
#include <string>

#include "platform/scene/object.h"
#include "platform/ui/sprite.h"

namespace rb {

// One entry of the list of achievements.
struct Achievement {
  // As saved. One that has never been shown has no key.
  enum State { kKnown, kFinished, kClaimed };
  static constexpr int kUnplaced = std::numeric_limits<int>::max();

  static std::string StateKey(const std::string& name) { return "Achievement " + name; }
  static std::string PositionKey(const std::string& name) { return StateKey(name) + " menu position"; }

  int index = kUnplaced;  // in the list
  std::string achievementName;
  std::string description;
  Sprite icon;
  int rewardCoins = 0;
  bool isFinished = false;
  bool isClaimed = false;
  Ref<Object> menuEntry = nullptr;  // its row, once the list is built
};

}  // namespace rb
