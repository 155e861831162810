#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/static_mesh.h"

namespace rb::gl {

// Draws the lit geometry of a list: models by instancing, scenery in one call.
class Surfaces {
 public:
  Surfaces();

  // Orders the list's instances for the calls below.
  static void Sort(DrawList& list);
  // Makes the copy in the driver now, if there is none yet, instead of at the first call that draws it.
  static void Copy(const Model& model);
  static void Copy(const StaticMesh& mesh);

  // `features` chooses the program. Faces smaller than `smallestFace` pixels in `view` are left out.
  struct Pass {
    const View& view;
    unsigned features;
    float smallestFace;
  };
  void DrawOpaque(const DrawList& list, const Pass& pass);
  void DrawFaded(const DrawList& list, const Pass& pass);
  void DrawGlass(const DrawList& list, const Pass& pass);

 private:
  void DrawModels(const DrawList& list, const Pass& pass, bool faded, bool glass);
  void DrawBatch(const DrawList& list, const Pass& pass, std::span<const DrawList::Instance> batch, size_t first,
                 size_t count, float opacity);
  void DrawScenery(const DrawList& list, const Pass& pass, bool glass);

  Geometry loose;
  Buffer instanceBlock;
  std::vector<Vec4> rows;
  Buffer sceneryIndices;
  std::vector<uint32_t> indices;
  std::vector<StaticMesh::SeenCell> cells;
};

}  // namespace rb::gl
