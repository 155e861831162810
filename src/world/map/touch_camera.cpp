/*
 * The number of fingers picks each frame's work: none forgets the old touches, one drags the map,
 * two or more zoom by the first two. The stored positions also tell which gesture is running: one
 * slot filled means a drag, both a pinch. A gesture's first frame only records its touches.
 */
#include "world/map/touch_camera.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/schema.h"

namespace rb {

float map_view::PinchedSize(float size, float oldDistance, float distance) {
  if (size < kMinSize) return kMinSize;
  if (size > kMaxSize) return kMaxSize;
  if (oldDistance <= 0 || distance <= 0) return size;
  // Spreading the fingers from 200 to 250 pixels turns size 300 into 240. From 110 it gives 88,
  // which the next call brings back to 100.1.
  return size * oldDistance / distance;
}

void TouchCamera::Describe(Schema<TouchCamera>& type) {
  type.Field("target", &TouchCamera::target)
      .Field("offset", &TouchCamera::offset)
      .Shown("oldTouchDistance", &TouchCamera::oldTouchDistance)
      .Operation("UpdateCameraPos", &TouchCamera::UpdateCameraPos);
}

void TouchCamera::OnStart() { cam = Get<Camera>(); }

void TouchCamera::UpdateCameraPos() { object().SetPosition(target->position() + offset); }

void TouchCamera::OnFrame() {
  const std::span<const Touch> touches = input::Touches();
  if (touches.empty()) {
    oldTouchPositions = {};
  } else if (touches.size() == 1) {
    Pan(touches[0].position);
  } else {
    Pinch(touches[0].position, touches[1].position);
  }
}

void TouchCamera::Pan(Vec2 touch) {
  // A new finger, or one left over from a pinch, starts the drag without moving the map.
  if (!oldTouchPositions[0] || oldTouchPositions[1]) {
    oldTouchPositions = {touch, std::nullopt};
    return;
  }
  // The view is twice orthographicSize high: size 270 on 1080 pixels makes 0.5 units per pixel.
  // Old minus new moves the camera against the finger, so the map follows it.
  MoveOnScreen(*oldTouchPositions[0] - touch, cam->orthographicSize / cam->pixelSize().y * 2);
  oldTouchPositions[0] = touch;
}

void TouchCamera::Pinch(Vec2 a, Vec2 b) {
  if (!oldTouchPositions[1]) {
    oldTouchPositions = {a, b};
    oldTouchVector = a - b;
    oldTouchDistance = glm::length(oldTouchVector);
    return;
  }
  const float distance = glm::length(a - b);
  cam->orthographicSize = map_view::PinchedSize(cam->orthographicSize, oldTouchDistance, distance);
  // Keeps the point between the fingers over the same place of the map.
  const Vec2 screen = cam->pixelSize();
  // Half of what a pixel spans, as the sums below are twice the midpoint's distance from the
  // screen's centre.
  const float unitsPerPixel = cam->orthographicSize / screen.y;
  MoveOnScreen(*oldTouchPositions[0] + *oldTouchPositions[1] - screen, unitsPerPixel);
  MoveOnScreen(screen - a - b, unitsPerPixel);
  oldTouchPositions = {a, b};
  oldTouchVector = a - b;
  oldTouchDistance = distance;
}

void TouchCamera::MoveOnScreen(Vec2 pixels, float unitsPerPixel) {
  object().Move(object().rotation() * Vec3(pixels * unitsPerPixel, 0));
}

}  // namespace rb
