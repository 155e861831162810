/*
 * Walks a friendly figure by two sequences that hand over to each other. Search looks for a zombie
 * once a second and strolls meanwhile; SetTarget ends it and starts Chase, and Chase goes back to
 * Search once it drops its target. They share target: Search loops while it is empty, Chase while
 * it is set. A pause holds the agent but leaves both sequences running.
 */
#include "multiplayer/bots/bot_friend_movement.h"

#include "core/damage/health.h"
#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kPeriod = 1;  // seconds between decisions
constexpr float kNearSearch = 10;
constexpr float kFarSearch = 100;
constexpr float kStrollArrival = 10;
constexpr float kStrollRadius = 50;
constexpr float kGiveUp = 100;

}  // namespace

void BotFriendMovement::Describe(Schema<BotFriendMovement>& type) {
  type.Field("speed", &BotFriendMovement::speed)
      .Shown("target", &BotFriendMovement::target)
      .Shown("paused", &BotFriendMovement::paused);
}

void BotFriendMovement::OnCreate() {
  // Zombies on foot have a layer of their own: without it the search would never find the one it walks to.
  targetLayerMask = LayerMask::Of({layers::kBot, layers::kPlayer, layers::kShootable});
  nav = Get<NavAgent>();
  animMove = Get<Animator>();
  SetFastMove();
  mapManager::FollowPause(this);
}

void BotFriendMovement::OnDestroy() {
  // Undoes FollowPause, so that the hub no longer calls a component that is gone.
  mapManager::OnPause.Remove(this);
  mapManager::OnResume.Remove(this);
}

void BotFriendMovement::OnEnable() { search = Run(Search()); }

void BotFriendMovement::SetFastMove() {
  nav->speed = speed;
  animMove->SetTrigger("startFast");
}

Vec3 BotFriendMovement::RandomNavSphere(Vec3 origin, float dist) const {
  // With a dist of 50 the point drawn lies up to 50 away and the mesh is searched 50 around it, so
  // a stroll may end up to 100 from origin.
  return NavMesh::Of(Walker::kPeople).Sample(origin + Random().InsideSphere() * dist, dist).value_or(origin);
}

Sequence BotFriendMovement::Search() {
  while (!target) {
    co_await Seconds(kPeriod);
    if (const Ref<Object> found = GetNewTarget()) {
      SetTarget(*found);
      co_return;
    }
    // The next stroll is chosen 10 short of the goal, before the figure comes to a stand.
    if (nav->running() && nav->remainingDistance() < kStrollArrival) {
      nav->SetDestination(RandomNavSphere(position(), kStrollRadius));
    }
  }
}

Ref<Object> BotFriendMovement::GetNewTarget() {
  // A zombie within 10 goes before one within 100, but inside each sphere the first collider
  // listed wins, not the nearest.
  const Ref<Object> near = GetNewTarget(kNearSearch);
  return near ? near : GetNewTarget(kFarSearch);
}

Ref<Object> BotFriendMovement::GetNewTarget(float radius) {
  for (const Ref<Collider>& collider : OverlapSphere(position(), radius, targetLayerMask, Triggers::kIgnore)) {
    if (collider && collider->HasTag(tags::kZombie)) return &collider->object();
  }
  return {};
}

void BotFriendMovement::SetTarget(Object& newTarget) {
  if (!nav->running()) return;
  target = &newTarget;
  nav->SetDestination(newTarget.position());
  targetHealth = newTarget.Get<Health>();
  StopFindingAndChasingTarget();
  chase = Run(Chase());
}

Sequence BotFriendMovement::Chase() {
  while (target) {
    const bool hunted = target->HasTag(tags::kZombie) || target->HasTag(tags::kPlayer);
    // The tag is checked each second because a figure may lose it while its object still exists.
    if (nav->remainingDistance() >= kGiveUp || !hunted || !target->active()) {
      target = nullptr;
      targetHealth = nullptr;
      search = Run(Search());
      co_return;
    }
    if (nav->running()) nav->SetDestination(target->position());
    co_await Seconds(kPeriod);
  }
}

void BotFriendMovement::StopFindingAndChasingTarget() {
  StopSequence(search);
  StopSequence(chase);
}

void BotFriendMovement::Pause() {
  paused = true;
  hold.Hold(*nav);
}

void BotFriendMovement::Resume() {
  paused = false;
  hold.Release(*nav);
}

}  // namespace rb
