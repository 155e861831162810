#pragma once

#include "platform/scene/component.h"

namespace rb {

class AchievementController;

// The door of the metro train: locked until the battery is found, then the first start-up, then a ride each time.
class enterSubway : public Component {
 public:
  static void Describe(Schema<enterSubway>& type);

  static inline bool isInSubway = false;  // the player rides the train

  void Enter_Subyway_Locked();
  void Enter_Subyway_Unocked();
  Sequence Enter_Subway_Unocked_Firsttime();

 private:
  void OnStart() override;
  void OnDestroy() override { isInSubway = false; }
  void OnTriggerEnter(Collider& other) override;
  bool unlocked() const;

  Ref<AchievementController> startMetroEngineAchievementController;
};

}  // namespace rb
