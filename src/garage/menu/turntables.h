#pragma once

#include "platform/scene/component.h"

namespace rb {

// Spins slowly by itself, and follows the finger while one is down.
class Turntable : public Component {
 public:
  static void Describe(Schema<Turntable>& type);

 protected:
  void Turn();

 private:
  float sensitivity = 0.3f;  // degrees for each call of Turn, and for each pixel dragged
  Vec2 mouseReference{0};    // pixels
};

class rotateCar : public Turntable {
 public:
  static void Describe(Schema<rotateCar>& type);

 private:
  void OnFrame() override { Turn(); }
};

class rotateGuns : public Turntable {
 public:
  static void Describe(Schema<rotateGuns>& type);

 private:
  void OnStep() override { Turn(); }
};

// Runs only while the skins are on view, and then leaves the character facing the menu again.
class rotateSkins : public Turntable {
 public:
  static void Describe(Schema<rotateSkins>& type);

 private:
  void OnEnable() override { restRotation = object().localRotation(); }
  void OnStep() override { Turn(); }
  void OnDisable() override { object().SetLocalRotation(restRotation); }

  Quat restRotation = kNoRotation;
};

}  // namespace rb
