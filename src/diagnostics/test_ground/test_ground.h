#pragma once

#include <vector>

#include "platform/scene/calls.h"

// The few behaviours of the scene "TestGround", which shows the platform at work with none of the game.
namespace rb {

class Joystick;
class Wheel;

// Walks its body along the world's axes by a stick.
class TestWalker : public Component {
 public:
  static void Describe(Schema<TestWalker>& type);

 private:
  void OnStep() override;

  Ref<Joystick> stick;
  float speed = 6;  // units a second
};

// Drives four wheels by a stick; the first two steer.
class TestCart : public Component {
 public:
  static void Describe(Schema<TestCart>& type);

 private:
  void OnStep() override;

  Ref<Joystick> stick;
  std::vector<Ref<Wheel>> wheels;
  float torque = 500;   // newton metres at each wheel
  float steering = 30;  // degrees
};

// Sends its agent after a target.
class TestChaser : public Component {
 public:
  static void Describe(Schema<TestChaser>& type);

 private:
  void OnStart() override;

  Ref<Object> target;
};

// A trigger that makes calls.
class TestPlate : public Component {
 public:
  static void Describe(Schema<TestPlate>& type);

 private:
  void OnTriggerEnter(Collider&) override { entered.Fire(); }
  void OnTriggerExit(Collider&) override { left.Fire(); }

  Calls entered, left;
};

// Keeps its place beside a target, without turning.
class TestFollower : public Component {
 public:
  static void Describe(Schema<TestFollower>& type);

 private:
  void OnLateFrame() override { object().SetPosition(target->DrawnPose().position + offset); }

  Ref<Object> target;
  Vec3 offset{0};
};

}  // namespace rb
