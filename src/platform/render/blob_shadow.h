#pragma once

#include "platform/render/drawable.h"

namespace rb {

// A soft shadow on the ground below its object. ModelRenderer's `shadow` does the same without a component.
class BlobShadow : public Drawable {
 public:
  static void Describe(Schema<BlobShadow>& type);
  void Draw(DrawList& list) override;

  Vec2 size{1.3f};  // width and length, units
};

void DrawBlobShadow(DrawList& list, const Pose& at, Vec2 size, float strength);

}  // namespace rb
