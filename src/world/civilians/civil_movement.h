#pragma once

#include <vector>

#include "platform/navigation/nav_mesh.h"
#include "platform/scene/component.h"

namespace rb {

class Animator;
class CapsuleCollider;
class NavAgent;

// A living townsman: he wanders about where he stands, or walks a round of points and rests at some of them. He
// stands still while the world is paused.
class CivilMovement : public Component {
 public:
  struct PatrolPoint {
    static void Describe(Schema<PatrolPoint>& type);

    Ref<Object> targetPoint;  // where, and which way he faces while he rests
    float pauseTime = 0;      // seconds of rest; 0 walks on without slowing
    float speed = 0.5f;       // of the leg towards it
  };

  static void Describe(Schema<CivilMovement>& type);

  void SetSpeed(float s);
  void SetAnimSpeed(float s);
  void GotoNextPoint();
  void WaitAndGoToTheNextPoint();
  NavAgent& GetNavAgent() const { return *nav; }
  void Pause();
  void Resume();

  // Hit, or nearly run over: a townsman flinches and, if he walks, runs off that way for a while, setting out at
  // `dodge` units a second.
  static void Startle(Object& person, Vec3 away, float dodge = 0);

  // A point of the mesh near a random one of the sphere; that random point itself when the mesh is not near.
  // The people's mesh has one kind of area, so any mask means all of it.
  static Vec3 RandomNavSphere(Vec3 origin, float distance, int areaMask = -1);

  bool isPatrol = false;
  bool isBackAndForth = false;  // there and back along the points, not round them
  std::vector<PatrolPoint> _points;
  int currentPoint = 0;
  int nextPoint = 1;
  bool isWaiting = false;  // resting at a point
  float rotationSpeed = 5;
  float wanderRadius = 8;  // units
  float wanderTimer = 10;  // seconds between new destinations
  float speed = 0.5f;      // while wandering
  bool paused = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Patrol();
  void Wander();
  Sequence Rest();
  bool AgentWorks() const;
  void WalkTo(const PatrolPoint& point);
  void Flee(Vec3 away, float dodge);
  void EndFlight();

  Ref<NavAgent> nav;
  Ref<Animator> animMove;
  Ref<CapsuleCollider> coll;
  float startRadius = 0;
  float timer = 0;    // seconds since the last destination
  float fleeing = 0;  // seconds of running away left
  Vec3 lastAgentVelocity{0};
  NavPath lastAgentPath;
  Vec3 lastAgentDestination{0};
};

// Now and then a standing civilian crosses his arms, checks his watch or waves.
class NPCRandomIdleAnimations : public Component {
 public:
  struct AnimPreset {
    static void Describe(Schema<AnimPreset>& type);

    int number = 1;  // the animator's "Animation_int"
    float time = 3;  // seconds it plays
  };

  static void Describe(Schema<NPCRandomIdleAnimations>& type);

 private:
  void OnCreate() override;
  // Hiding him ends the loop, so it begins again each time he is shown.
  void OnEnable() override { Run(Idle()); }
  Sequence Idle();

  Ref<Animator> animMove;
  std::vector<AnimPreset> idleAnimationsSettings;
};

}  // namespace rb
