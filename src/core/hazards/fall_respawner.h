#pragma once

#include "platform/scene/component.h"

namespace rb {

// A trigger under the city that lifts the player back up should he ever drop through the ground. It has nothing to do
// with the zombies' `Respawner`.
class respawner : public Component {
 public:
  static void Describe(Schema<respawner>& type);

 private:
  void OnTriggerEnter(Collider& other) override;

  Ref<Object> mainCharacterPos;
  int64_t liftedInStep = -1;
  float liftedAt = -1e9f;  // seconds
};

}  // namespace rb
