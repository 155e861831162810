#pragma once

#include "enemies/navigation/agent_hold.h"
#include "platform/scene/component.h"

namespace rb {

class Animator;
class Health;
class NavAgent;

// A simpler walker for a friendly figure: it heads for a zombie it can find, or strolls about. Unlike the bots it
// follows the hub's pause.
class BotFriendMovement : public Component {
 public:
  static void Describe(Schema<BotFriendMovement>& type);

  Ref<Object> GetTarget() const { return target; }
  Ref<Health> GetTargetHealth() const { return targetHealth; }
  void SetTarget(Object& newTarget);
  void StopFindingAndChasingTarget();
  Ref<Object> GetNewTarget();
  Ref<Object> GetNewTarget(float radius);
  void SetFastMove();
  // Where the mesh is nearest to a random point within `dist`, or `origin` when nothing is.
  Vec3 RandomNavSphere(Vec3 origin, float dist) const;

  void Pause();
  void Resume();

  float speed = 5;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;
  Sequence Search();
  Sequence Chase();

  Ref<NavAgent> nav;
  Ref<Animator> animMove;
  Ref<Object> target;
  Ref<Health> targetHealth;
  LayerMask targetLayerMask;
  AgentHold hold;
  bool paused = false;
  SequenceRef search, chase;
};

}  // namespace rb
