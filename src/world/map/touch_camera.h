#pragma once

#include <array>
#include <optional>

#include "platform/scene/component.h"

namespace rb {

class Camera;

namespace map_view {

inline constexpr float kMinSize = 100.1f;  // half the height of the view, units
inline constexpr float kMaxSize = 400;

// The size after one frame of a pinch from `oldDistance` to `distance` pixels between the fingers. A size already
// out of bounds is brought back instead, so one step may overshoot. Fingers at one point leave it as it is.
float PinchedSize(float size, float oldDistance, float distance);

}  // namespace map_view

// Pans and zooms the map view with the fingers.
class TouchCamera : public Component {
 public:
  static void Describe(Schema<TouchCamera>& type);
  static inline Ref<TouchCamera> Instance;

  // Centres the view over the player.
  void UpdateCameraPos();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;
  void Pan(Vec2 touch);
  void Pinch(Vec2 a, Vec2 b);
  // A move in the camera's own plane, as the screen shows it.
  void MoveOnScreen(Vec2 pixels, float unitsPerPixel);

  Ref<Object> target;
  Vec3 offset{-52, 272, -58};  // from the target
  Ref<Camera> cam;

  std::array<std::optional<Vec2>, 2> oldTouchPositions;  // pixels
  Vec2 oldTouchVector{0};
  float oldTouchDistance = 0;
};

}  // namespace rb
