#pragma once

#include "platform/scene/component.h"

namespace rb {

// The coin balance and the count of map pieces. Change the number, then call its update to show and save it.
class ScoreManager : public Component {
 public:
  static void Describe(Schema<ScoreManager>& type);
  static inline Ref<ScoreManager> Instance;

  static inline int score = 0;     // coins
  static inline int scoreMap = 0;  // map pieces found, 0..20

  void Update_Score();
  void Update_Score_Map();
  void Update_Score_MetroZombie();

 private:
  void OnCreate() override;
};

}  // namespace rb
