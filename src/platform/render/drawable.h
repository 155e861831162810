#pragma once

#include <span>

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
  bool IsIn(const View& view, int layer, Vec3 centre, float radius) const;

 private:
  friend class Renderer;
  // Each frame, drawn or not. True asks for TellVisibility, which comes once all have been asked.
  virtual bool Cull(std::span<const View>) { return false; }
  virtual void TellVisibility() {}

  size_t slot = 0;  // in the renderer's list
};

}  // namespace rb
