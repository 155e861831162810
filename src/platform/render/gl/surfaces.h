#pragma once

#include "platform/render/gl/device.h"
#include "platform/render/occlusion.h"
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
    bool culled = false;  // leaves out what FindHidden found hidden, in the list's own view
  };
  // Finds the cells of scenery that nearer scenery hides wholly from the list's view, and takes the models that it
  // hides off the list. What is hidden is hidden from every pass of that view, not from the sun's.
  void FindHidden(DrawList& list, const Pass& pass);
  void DrawOpaque(const DrawList& list, const Pass& pass);
  // The depth of the opaque models that look at least `pixels` in radius.
  void DrawModelDepth(const DrawList& list, const Pass& pass, float pixels) {
    DrawModels(list, pass, false, false, pixels);
  }
  void DrawFaded(const DrawList& list, const Pass& pass);
  void DrawGlass(const DrawList& list, const Pass& pass);

 private:
  void DrawModels(const DrawList& list, const Pass& pass, bool faded, bool glass, float largerThan = 0);
  void DrawBatch(const DrawList& list, const Pass& pass, std::span<const DrawList::Instance> batch, size_t first,
                 size_t count, float opacity);
  void DrawScenery(const DrawList& list, const Pass& pass, bool glass);

  // Faces drawn by one program, nearest first.
  struct Group {
    unsigned features;
    int order;  // of its first face in this picture
    std::vector<uint32_t> indices;
  };

  Geometry loose;
  Buffer instanceBlock;
  std::vector<Vec4> rows;
  Buffer sceneryIndices;
  std::vector<Group> groups;
  std::vector<StaticMesh::SeenCell> cells;
  Occlusion occlusion;
  std::vector<std::vector<StaticMesh::SeenCell>> unhidden;  // of each of the list's scenery, for a culled pass
};

}  // namespace rb::gl
