#pragma once

#include "platform/scene/component.h"

namespace rb {

// Trails its target over the ground at the distance it started from, keeping its own height.
class CameraFollow : public Component {
 public:
  static void Describe(Schema<CameraFollow>& type);

 private:
  void OnStart() override { offset = position() - target->position(); }
  void OnFrame() override;

  Ref<Object> target;
  Vec3 offset{0};
};

// Trails its target softly, up and down as well.
class SmoothCameraFollow : public Component {
 public:
  static void Describe(Schema<SmoothCameraFollow>& type);

 private:
  void OnStart() override { offset = position() - target->position(); }
  void OnStep() override;

  Ref<Object> target;
  float smoothing = 5;  // share of the gap closed each second
  Vec3 offset{0};
};

}  // namespace rb
