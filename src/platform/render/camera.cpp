/*
 * Converts between world, viewport and view, and keeps the renderer's list of running cameras. A
 * camera is in that list from OnEnable to OnDisable, and Main chooses from it. The conversions
 * share HalfExtentAt and pixelSize, so they follow the size of the target, or of the screen when
 * there is none.
 */
#include "platform/render/camera.h"

#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/runtime.h"
#include "platform/scene/schema.h"

namespace rb {

void Camera::Describe(Schema<Camera>& type) {
  type.Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("clear", &Camera::clear)
      .Field("background", &Camera::background)
      .Field("depth", &Camera::depth)
      .Field("layers", &Camera::layers)
      .Optional("target", &Camera::target);
}

Ref<Camera> Camera::Main() {
  Camera* best = nullptr;
  // Pairs compare the tag first, so a tagged camera of depth 0 beats an untagged one of depth 5.
  // On a full tie the later one in the list wins.
  const auto rank = [](const Camera* camera) { return std::pair(camera->HasTag(kMainTag), camera->depth); };
  for (Camera* camera : Renderer::Get().cameras) {
    if (!camera->target && (!best || rank(camera) >= rank(best))) best = camera;
  }
  return best;
}

void Camera::OnEnable() { Renderer::Get().cameras.push_back(this); }
void Camera::OnDisable() { std::erase(Renderer::Get().cameras, this); }

Vec2 Camera::pixelSize() const { return target ? target->size() : Runtime::Get().screenSize(); }

View Camera::ViewFrom(const Pose& pose) const {
  View view(pose.position, pose.rotation, {orthographic, fieldOfView, orthographicSize, nearClip, farClip},
            pixelSize());
  view.layers = layers.bits;
  view.layerDistances = layerCullDistances;
  return view;
}

// With a field of view of 60 degrees, 10 units ahead, half the height is 10 * tan(30), about 5.8.
// An orthographic picture covers the same at any distance.
Vec2 Camera::HalfExtentAt(float ahead) const {
  return Vec2(aspect(), 1) * (orthographic ? orthographicSize : ahead * std::tan(Radians(fieldOfView / 2)));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::conjugate(object().rotation()) * (point - position());
  const Vec2 half = HalfExtentAt(local.z);
  // In perspective a point level with the eye has no extent to divide by and gets (0, 0). Behind
  // the eye the extent is negative and the result is mirrored, so look at z before using x and y.
  return {half.y == 0 ? Vec2(0) : Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  return position() + object().rotation() * Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtentAt(point.z), point.z);
}

Ray Camera::ViewportRay(Vec2 point) const {
  // Without a slope the rays of an orthographic camera are parallel and differ only in where they
  // start.
  const Vec2 slope = orthographic ? Vec2(0) : (point * 2.0f - 1.0f) * HalfExtentAt(1);
  return {ViewportToWorld({point, nearClip}), object().rotation() * glm::normalize(Vec3(slope, 1))};
}

void Camera::CopyPictureTo(Texture& picture) { Renderer::Get().CopyPicture(*this, picture); }

}  // namespace rb
