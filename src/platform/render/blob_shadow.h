#pragma once

#include "platform/render/drawable.h"

namespace rb {

// A soft shadow that lies on the scenery below something, however high that jumps.
class GroundShadow {
 public:
  // Looks for the ground if `position` is new and near a view. It asks the physics, so it belongs to the frame and not
  // to the picture.
  void Follow(Vec3 position, std::span<const View> views);
  void Draw(DrawList& list, const Pose& at, Vec2 size, float strength) const;

 private:
  Vec3 foundFrom{kInfinity};
  Vec3 point{0};
  Vec3 normal{0};  // zero when no ground is known: the shadow then lies at the thing's own feet
};

// A shadow as a component of its own, which can be hidden. ModelRenderer's `shadow` does the same without one.
class BlobShadow : public Drawable {
 public:
  static void Describe(Schema<BlobShadow>& type);
  void Draw(DrawList& list) override;

  Vec2 size{1.3f};  // width and length, units

 private:
  bool Cull(std::span<const View> views) override;

  GroundShadow shadow;
};

}  // namespace rb
