#pragma once

#include "platform/data/assets.h"
#include "platform/render/drawable.h"

namespace rb {

struct StaticMesh;

// Draws a baked mesh, which lies in the world as it was baked wherever this object is.
class StaticMeshRenderer : public Drawable {
 public:
  static void Describe(Schema<StaticMeshRenderer>& type);
  void Draw(DrawList& list) override;

 private:
  Asset<StaticMesh> mesh;
};

}  // namespace rb
