#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

// Keeps its bot on the scoreboard's list of distant players while it is far from the player, switched off or gone.
class FakeStats : public Component {
 public:
  static void Describe(Schema<FakeStats>& type);

  bool isAdded = false;  // the name is on the list because of this bot

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  Sequence CheckDistance();
  void Add();
  void Remove();
  const std::string& botName();

  float minDistanceWhenActive = 90;
  std::string botName_;
  Ref<Object> player;
};

}  // namespace rb
