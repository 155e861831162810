#pragma once

#include <array>

#include "platform/data/assets.h"
#include "platform/math/color.h"
#include "platform/render/view.h"
#include "platform/scene/event.h"

namespace rb {

class Texture;

// Looks along its object's +z. Running cameras draw in order of depth; after each has drawn, its object's components
// hear OnCameraDrawn. Screen points are pixels and viewport points 0..1, both from the bottom left corner.
class Camera : public Component {
 public:
  enum class Clear { kSky, kColor, kNothing };
  static constexpr std::string_view kMainTag = "MainCamera";

  static void Describe(Schema<Camera>& type);
  // Any camera has drawn to the screen: for a listener that follows the view from one camera to another.
  static inline Event<Camera&> anyDrawn;

  // The running camera with the main tag; failing that, the one that is on screen. Empty when none runs.
  static Ref<Camera> Main();

  Vec2 pixelSize() const;
  float aspect() const { return pixelSize().x / pixelSize().y; }
  View ViewFrom(const Pose& pose) const;
  // z is the distance ahead of the camera, negative behind it.
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(pixelSize(), 1); }
  Vec3 ViewportToWorld(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const { return ViewportToWorld(point / Vec3(pixelSize(), 1)); }
  // From the near plane.
  Ray ViewportRay(Vec2 point) const;
  Ray ScreenRay(Vec2 point) const { return ViewportRay(point / pixelSize()); }

  // Scales this camera's picture into a render target. Inside OnCameraDrawn that is a copy; at any other time the
  // picture is drawn anew, small.
  void CopyPictureTo(Texture& picture);

  bool orthographic = false;
  float fieldOfView = 60;      // degrees, from bottom to top
  float orthographicSize = 5;  // half the height, units
  float nearClip = 0.3f;
  float farClip = 300;
  Clear clear = Clear::kSky;
  Color background{0.2f, 0.2f, 0.2f, 1};  // for Clear::kColor; in fog, the fog's colour is used instead
  int depth = 0;
  LayerMask layers = LayerMask::All();
  std::array<float, Layers::kCount> layerCullDistances{};  // 0 leaves it to the far plane
  Asset<Texture> target;                                   // drawn into instead of the screen

 private:
  void OnEnable() override;
  void OnDisable() override;
  // Half of what the picture covers at this distance ahead.
  Vec2 HalfExtentAt(float ahead) const;
};

constexpr auto NamesOf(Camera::Clear) { return std::array{"sky", "color", "nothing"}; }

}  // namespace rb
