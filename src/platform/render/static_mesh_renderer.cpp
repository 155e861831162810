/*
 * Hands the baked mesh to the draw list with a distance limit: that of the object's layer, or the
 * far plane where the layer has none.
 */
#include "platform/render/static_mesh_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/render/static_mesh.h"
#include "platform/scene/schema.h"

namespace rb {

void StaticMeshRenderer::Describe(Schema<StaticMeshRenderer>& type) { type.Field("mesh", &StaticMeshRenderer::mesh); }

void StaticMeshRenderer::Draw(DrawList& list) {
  const float limit = list.view.layerDistances[object().layer()];
  list.AddScenery(*mesh, limit > 0 ? limit : list.view.lens.farClip);
}

}  // namespace rb
