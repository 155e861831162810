#pragma once

#include "enemies/navigation/agent_hold.h"
#include "enemies/navigation/pursuit.h"
#include "enemies/vehicles/truck_engine.h"

namespace rb {

class NavAgent;

struct PatrolPoint {
  static void Describe(Schema<PatrolPoint>& type);

  Ref<Object> targetPoint;  // a vehicle that waits there turns to face as it does
  float pauseTime = 0;      // seconds
  float speed = 0.5f;       // on the way there, units a second
};

// Drives a zombie vehicle round its ring of points, and after the player when he comes near.
class EnemyCarMovement : public Component {
 public:
  static void Describe(Schema<EnemyCarMovement>& type);

  void Pause();
  void Resume();
  void SetSpeed(float speed);
  void WaitAndGoToTheNextPoint();
  NavAgent& GetNavAgent() const { return *nav; }

  bool isChasingPlayer = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  bool hasRing() const { return _points.size() >= 2; }
  void GotoStartPoint();
  void GotoNextPoint();
  void GotoCurrentPoint();
  Sequence WaitAndGo();
  void Patrol();

  void StartChase();
  void Chase(float distance);
  void GiveUp();
  void ShowChase(bool shown);

  void TurnWheels();
  void LieOnGround();

  Ref<Object> player;
  std::vector<PatrolPoint> _points;
  bool isChasing = true;  // otherwise it only halts near the player
  float activationDistance = 50;
  float activationHysteresis = 10;
  float chasingSpeed = 80;  // units a second
  float acceleration = 2;   // units a second squared
  float deceleration = 60;  // the same, within `closeEnoughMeters` of the path's end
  float closeEnoughMeters = 4;
  float chasingTimeout = 10;  // seconds without a way to the player
  float rotationSpeed = 5;
  Ref<Object> leftFrontWheel, rightFrontWheel;
  Ref<Object> leftFrontWheelRot, rightFrontWheelRot;  // their steering pivots
  std::vector<Ref<Object>> leftBackWheel, rightBackWheel;
  std::vector<Ref<Object>> chasingIndicators;
  TruckEngine::Sounds carSounds;
  TruckEngine::Setting carSetting;

  Ref<NavAgent> nav;
  Pursuit pursuit;
  AgentHold hold;
  TruckEngine engine;
  int currentPoint = 0;
  int nextPoint = 1;
  bool isWaiting = false;
  bool noPath = false;
  float timeout = 0;  // seconds spent with no path
  bool paused = false;
  Vec3 lastFacing{0};
};

}  // namespace rb
