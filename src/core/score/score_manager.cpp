#include "core/score/score_manager.h"

#include "platform/scene/schema.h"

namespace rb {

void ScoreManager::Describe(Schema<ScoreManager>& type) {
  type.Static("score", score)
      .Static("scoreMap", scoreMap)
      .Operation("Update_Score", &ScoreManager::Update_Score)
      .Operation("Update_Score_Map", &ScoreManager::Update_Score_Map)
      .Operation("Update_Score_MetroZombie", &ScoreManager::Update_Score_MetroZombie);
}

void ScoreManager::OnCreate() { Instance = this; }

void ScoreManager::Update_Score() {}              // TODO(#4)
void ScoreManager::Update_Score_Map() {}          // TODO(#4)
void ScoreManager::Update_Score_MetroZombie() {}  // TODO(#4)

}  // namespace rb
