#pragma once

#include <span>

#include "platform/render/renderer.h"
#include "platform/scene/component.h"

namespace rb {

struct DrawList;
struct View;

// A component that adds to pictures while it is running.
class Drawable : public Component {
 public:
  // Asked once for each view that shows its layer, and only when a picture is drawn. It must change nothing that the
  // game can see.
  virtual void Draw(DrawList& list) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Whether a sphere is in the view, and within the view's distance for this object's layer.
  bool IsIn(const View& view, Vec3 centre, float radius) const { return IsIn(view, object().layer(), centre, radius); }
  static bool IsIn(const View& view, int layer, Vec3 centre, float radius);
  // What is tested as a sphere can leave the test to the renderer, which then asks Cull only while the sphere is or
  // was in view: the many that stand still out of sight cost no visit. Forget it whenever the answer could change,
  // or, if only the sphere moved, move it at once, while what it follows is still at hand: then those that move out
  // of sight cost no visit either.
  void KeepSphere(const Renderer::Sphere& sphere);
  void ForgetSphere();
  void MoveSphere(Vec3 centre, float radius);

 private:
  friend class Renderer;
  // Each frame, drawn or not. True asks for TellVisibility, which comes once all have been asked. One that has nothing
  // to do here is asked once after being enabled, and never again.
  virtual bool Cull(std::span<const View>);
  virtual void TellVisibility() {}

  size_t slot = 0;  // in the renderer's list
};

}  // namespace rb
