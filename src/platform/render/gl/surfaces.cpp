/*
 * Draws scenery, models and loose faces with OpenGL, sending as few faces and shading as few
 * lights as it can. Geometry is uploaded once per mesh by CopyOf and kept on the mesh itself. Each
 * frame, Sort puts equal models side by side, FindHidden may thin out the list, and the Draw calls
 * then turn models into instanced batches and scenery cells into index lists. Reach picks the
 * cheapest program for each batch or cell. A pass with `culled` set reads the cells that
 * FindHidden stored, so FindHidden must have run on the same list first.
 */
#include "platform/render/gl/surfaces.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/pattern.h"
#include "platform/render/texture.h"

namespace rb::gl {
namespace {

constexpr float kGlassOpacity = 0.42f;

// Normal and colour are declared with four components though Vertex holds three of each: the
// fourth reads the byte that follows, jointAndShine and texture. Those two members must therefore
// stay directly behind them.
Geometry FaceGeometry() {
  return Geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                   {4, GL_BYTE, offsetof(Vertex, normal)},
                                   {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                   {2, GL_SHORT, offsetof(Vertex, uv)}});
}

}  // namespace

// A mesh's faces in the driver.
struct MeshCopy {
  // Rewrites each corner's texture from a slot of this mesh to a layer of the shared patterns.
  // Slot 0 stays 0 for no texture, and slot 2 becomes the layer of textures[1]. The faces are
  // taken by value, so the mesh keeps its slots. A slot beyond the names throws.
  MeshCopy(std::vector<Face> faces, const std::vector<std::string>& textures) {
    std::vector<uint8_t> layers{0};
    for (const std::string& name : textures) layers.push_back(static_cast<uint8_t>(Patterns::Get(name).layer));
    for (Face& face : faces) {
      for (Vertex& vertex : face.corners) vertex.texture = layers.at(vertex.texture);
    }
    geometry.vertices.Fill(GL_ARRAY_BUFFER, faces, GL_STATIC_DRAW);
  }

  Geometry geometry = FaceGeometry();
  Occluders occluders;       // of scenery
  std::vector<float> areas;  // of a model's opaque faces, which are sorted from large to small
};

namespace {

// Opaque faces are sorted from large to small, so that drawing a prefix leaves out just the
// smallest ones. Glass is appended behind them, unsorted, so it starts at mesh.faces.size(), where
// DrawModels looks for it.
const MeshCopy& CopyOf(const Model& model) {
  if (!model.copy) {
    const auto area = [](const Face& face) { return glm::length(face.AreaVector()); };
    std::vector<Face> faces = model.mesh.faces;
    std::ranges::stable_sort(faces, std::greater(), area);
    faces.insert(faces.end(), model.mesh.glass.begin(), model.mesh.glass.end());
    model.copy = std::make_shared<MeshCopy>(faces, model.mesh.textures);
    for (size_t i = 0; i < model.mesh.faces.size(); ++i) model.copy->areas.push_back(area(faces[i]));
  }
  return *model.copy;
}

// The faces keep the order in which they were read, because the runs of the mesh's cells index
// into it.
const MeshCopy& CopyOf(const StaticMesh& mesh) {
  if (!mesh.copy) {
    std::vector<Face> faces = mesh.ReadFaces();
    // This reads the faces, so it has to come before they are moved into the copy.
    Occluders occluders = Occluders::Of(mesh, faces);
    mesh.copy = std::make_shared<MeshCopy>(std::move(faces), mesh.textures);
    mesh.copy->occluders = std::move(occluders);
  }
  return *mesh.copy;
}

// The vectors that one instance takes in the uniform block: the leading ones, then three per
// joint. A model without joints still needs one transform, hence the minimum of 1.
size_t RowsOf(const Model& model) { return DrawList::kLeadingRows + 3 * std::max<size_t>(model.mesh.joints.size(), 1); }

// Returns how many of the sorted opaque faces to draw. The limit in pixels is turned into an area
// in the model's units: with smallestFace 10 and 20 pixels per unit it is 10 * 0.4 / 400 = 0.01.
// Faces of exactly that area are kept, and a limit of 0 keeps them all.
size_t FacesWorthDrawing(const DrawList::Instance& instance, float smallestFace) {
  // Figures are made of small faces only, so they keep them longer than scenery does.
  constexpr float kLeniency = 0.4f;
  const std::vector<float>& areas = CopyOf(*instance.model).areas;
  const float smallest = smallestFace * kLeniency / (instance.pixelsPerUnit * instance.pixelsPerUnit);
  return std::ranges::upper_bound(areas, smallest, std::greater()) - areas.begin();
}

// The kind is a number in the low three bits, not a set of flags, so it must be masked out before
// it is compared: an instanced depth program is 5 + 8 = 13, and 13 & 7 is 5.
bool DepthOnly(const Surfaces::Pass& pass) { return (pass.features & Shaders::kKindMask) == Shaders::kDepth; }

// In software every lamp pool and local light costs on every pixel of a surface, so a program leaves out those that
// reach none of what it draws.
class Reach {
 public:
  Reach(const DrawList& list, unsigned features) : list(list), features(features) {}

  // Widens the result by one sphere. Lights are kept as a prefix of the list, since a program
  // knows only how many pairs to shade: if the third light is the last that touches, `lights` is 3
  // and Features asks for two pairs, which covers the first four.
  void Add(Vec3 centre, float radius) {
    constexpr float kMargin = 1;  // for the lamp map's smoothing
    const auto pairs = std::min<size_t>(features / Shaders::kLightPair, (list.lights.size() + 1) / 2);
    for (size_t i = lights; i < pairs * 2 && i < list.lights.size(); ++i) {
      const LocalLight& light = list.lights[i];
      if (glm::distance(centre, light.position) < radius + light.range) lights = i + 1;
    }
    // One lamp in reach settles it for the whole batch, so the search isn't repeated.
    if (lamps || !(features & Shaders::kLamps)) return;
    // Pools are measured on the ground plane, so height plays no part.
    const Vec2 middle(centre.x, centre.z);
    lamps = std::ranges::any_of(list.lamps, [&](const Lamp& lamp) {
      return glm::distance(middle, Vec2(lamp.position.x, lamp.position.z)) < radius + lamp.radius + kMargin;
    });
  }
  // The remainder by kSpots keeps the kind and the options below it and drops the old spot flag
  // and light count, which are then set anew. Spots are looked for only among the lights that the
  // pairs cover; a cosine of -1 marks a light without a cone.
  unsigned Features() const {
    const size_t pairs = (lights + 1) / 2;
    const bool spots = std::any_of(list.lights.begin(), list.lights.begin() + std::min(pairs * 2, list.lights.size()),
                                   [](const LocalLight& light) { return light.coneCosine > -1; });
    return (features % Shaders::kSpots & ~unsigned{Shaders::kLamps}) | (lamps ? Shaders::kLamps : 0u) |
           (spots ? Shaders::kSpots : 0u) | static_cast<unsigned>(pairs) * Shaders::kLightPair;
  }

 private:
  const DrawList& list;
  unsigned features;
  size_t lights = 0;
  bool lamps = false;
};

}  // namespace

Surfaces::Surfaces() : loose(FaceGeometry()), rows(kInstanceRows) {}

void Surfaces::Copy(const Model& model) { CopyOf(model); }

void Surfaces::Copy(const StaticMesh& mesh) { CopyOf(mesh); }

// Solid instances come first, grouped by model and material because DrawModels joins neighbours
// only, and within a group the nearest leads. Faded ones follow from far to near, as blending
// needs; the swapped distances in the tuples give that order.
void Surfaces::Sort(DrawList& list) {
  std::ranges::sort(list.instances, [](const DrawList::Instance& a, const DrawList::Instance& b) {
    if (a.faded || b.faded) return std::tuple(a.faded, b.distance) < std::tuple(b.faded, a.distance);
    return std::tuple(a.model, a.material, b.pixelsPerUnit) < std::tuple(b.model, b.material, a.pixelsPerUnit);
  });
}

// The cells are stored by the scenery's index in the list, so the scenery must not be reordered
// before the culled passes. Instances are tested once all scenery has been laid down, and erasing
// keeps the order that Sort gave them.
void Surfaces::FindHidden(DrawList& list, const Pass& pass) {
  occlusion.Begin(list.view);
  unhidden.resize(list.scenery.size());
  for (size_t i = 0; i < list.scenery.size(); ++i) {
    const StaticMesh& mesh = *list.scenery[i].mesh;
    mesh.FindCells(pass.view, list.view, list.scenery[i].distance, pass.smallestFace, unhidden[i]);
    occlusion.LayAndCull(mesh, CopyOf(mesh).occluders, unhidden[i]);
  }
  std::erase_if(list.instances, [this](const DrawList::Instance& instance) {
    // Its sphere is the model's at rest: a figure's limbs may reach past it.
    const float reach = instance.radius * (instance.model->mesh.joints.empty() ? 1 : Model::kReachOfLimbs);
    return occlusion.Hides({instance.centre - reach, instance.centre + reach});
  });
}

void Surfaces::DrawOpaque(const DrawList& list, const Pass& pass) {
  // The scenery first: it hides much of the models, whose hidden pixels then go unshaded.
  DrawScenery(list, pass, false);
  DrawModels(list, pass, false, false);
  // In software they are filled while the rest is prepared.
  if (Device::Get().software) Device::Get().Flush();
  if (!list.loose.empty() && !DepthOnly(pass)) {
    // Loose faces are not instanced, so they have 0 rows. They are uploaded afresh at each call.
    glUniform4f(Device::Get().shaders.Use(pass.features).draw, 0, 1, 0, 0);
    loose.vertices.Fill(GL_ARRAY_BUFFER, list.loose);
    Device::Get().DrawQuads(loose, 0, list.loose.size());
  }
}

void Surfaces::DrawFaded(const DrawList& list, const Pass& pass) { DrawModels(list, pass, true, false); }

// Glass goes over what is already drawn: scenery first, then the glass of solid models, then that
// of faded ones.
void Surfaces::DrawGlass(const DrawList& list, const Pass& pass) {
  DrawScenery(list, pass, true);
  DrawModels(list, pass, false, true);
  DrawModels(list, pass, true, true);
}

void Surfaces::DrawModels(const DrawList& list, const Pass& pass, bool faded, bool glass, float largerThan) {
  const auto large = [largerThan](const DrawList::Instance& instance) {
    return instance.model->radius * instance.pixelsPerUnit >= largerThan;
  };
  for (auto first = list.instances.begin(), end = first; first != list.instances.end(); first = end) {
    end = first + 1;
    const Mesh& mesh = first->model->mesh;
    if (first->faded != faded || (glass && mesh.glass.empty()) || !large(*first)) continue;
    // A batch is drawn in the detail of its nearest member, so it ends where far less would do.
    const size_t count = glass ? mesh.glass.size() : FacesWorthDrawing(*first, pass.smallestFace);
    // A batch must fit into the uniform block: at 100 rows an instance, 1024 rows hold 10.
    const auto room = static_cast<ptrdiff_t>(kInstanceRows / RowsOf(*first->model));
    // If the first instance needs 1000 faces, the batch ends before one that needs fewer than 500.
    // Glass isn't thinned out, so there the detail doesn't matter.
    while (end != list.instances.end() && end - first < room && end->model == first->model &&
           end->material == first->material && end->faded == faded && large(*end) &&
           (glass || FacesWorthDrawing(*end, pass.smallestFace) * 2 >= count)) {
      ++end;
    }
    DrawBatch(list, pass, {first, end}, glass ? mesh.faces.size() : 0, count, glass ? kGlassOpacity : 1);
  }
}

void Surfaces::DrawBatch(const DrawList& list, const Pass& pass, std::span<const DrawList::Instance> batch,
                         size_t first, size_t count, float opacity) {
  if (count == 0) return;
  const Model& model = *batch[0].model;
  const Material* material = batch[0].material;
  Reach reach(list, pass.features);
  // The whole batch shares one program, so a light that reaches any member is kept for all.
  for (const DrawList::Instance& instance : batch) reach.Add(instance.centre, instance.radius);
  unsigned features = reach.Features() | Shaders::kInstanced;
  if (!model.mesh.textures.empty() && !DepthOnly(pass)) {
    // A main texture replaces the patterns only on a model that has textures; an untextured one
    // gets neither option.
    const bool replaced = material && material->mainTexture;
    if (replaced) Uploaded(*material->mainTexture);
    features |= replaced ? Shaders::kMainTexture : Shaders::kPatterned;
  }
  const size_t stride = RowsOf(model);
  // Packs the instances tightly: instance i starts at row i * stride, which is why the shader is
  // given the stride.
  for (size_t i = 0; i < batch.size(); ++i) std::copy_n(&list.rows[batch[i].firstRow], stride, &rows[i * stride]);
  // All rows are sent even for a small batch, so the buffer always covers the whole block. Rows
  // past the batch are leftovers that no instance reads.
  instanceBlock.Fill(GL_UNIFORM_BUFFER, rows);
  glBindBufferBase(GL_UNIFORM_BUFFER, kInstanceBinding, instanceBlock);
  // Whole repeats don't show, so an offset that keeps growing is cut to its fraction: 37.25
  // becomes 0.25.
  const Vec2 offset = material ? glm::fract(material->textureOffset) : Vec2(0);
  glUniform4f(Device::Get().shaders.Use(features).draw, static_cast<float>(stride), opacity, offset.x, offset.y);
  Device::Get().DrawQuads(CopyOf(model).geometry, first, count, batch.size());
}

void Surfaces::DrawScenery(const DrawList& list, const Pass& pass, bool glass) {
  for (size_t i = 0; i < list.scenery.size(); ++i) {
    const DrawList::Scenery& scenery = list.scenery[i];
    if (!pass.culled) scenery.mesh->FindCells(pass.view, list.view, scenery.distance, pass.smallestFace, cells);
    const std::vector<StaticMesh::SeenCell>& seen = pass.culled ? unhidden[i] : cells;
    // Only the indices are cleared. The groups stay, so their memory serves the next mesh, and
    // empty ones are skipped when drawing.
    for (Group& group : groups) group.indices.clear();
    int order = 0;
    const bool patterned = !scenery.mesh->textures.empty() && !DepthOnly(pass);
    // What is likely to cover goes first, so that covered pixels are not shaded: near cells, then within a cell walls
    // before floors, and small faces, which lie on large ones, before those.
    constexpr int kWallsFirst[] = {StaticMesh::kAnyDirection, 0, 1, 4, 5, 2, 3};
    for (const StaticMesh::SeenCell& cell : seen) {
      Reach reach(list, pass.features);
      // The sphere round the cell's box has half the diagonal as its radius.
      if (!glass) reach.Add(cell.cell->extent.center(), glm::length(cell.cell->extent.size()) / 2);
      // Glass is blended, so its order must not change.
      const unsigned features = (glass ? pass.features : reach.Features()) | (patterned ? Shaders::kPatterned : 0u);
      auto group = std::ranges::find(groups, features, &Group::features);
      if (group == groups.end()) group = groups.insert(group, Group{features, 0, {}});
      // A group takes its rank from the first cell that uses it in this mesh; a rank left from an
      // earlier mesh is overwritten here.
      if (group->indices.empty()) group->order = order++;
      std::vector<uint32_t>* indices = &group->indices;
      for (const int direction : kWallsFirst) {
        for (const int kind : {StaticMesh::kPlain, StaticMesh::kTextured, StaticMesh::kGlass}) {
          if (glass != (kind == StaticMesh::kGlass)) continue;
          const StaticMesh::Run run = scenery.mesh->RunToDraw(cell, kind, direction);
          // Walks the run backwards: first 10 and count 3 give 12, 11, 10. An empty run gives
          // nothing, and the test comes before the decrement, so a run from 0 doesn't wrap round.
          for (uint32_t face = run.first + run.count; face-- > run.first;) AppendQuad(*indices, face);
        }
      }
    }
    // The group of the nearest cell goes first.
    std::ranges::sort(groups, {}, &Group::order);
    CopyOf(*scenery.mesh).geometry.Bind(sceneryIndices);
    for (const Group& group : groups) {
      if (group.indices.empty()) continue;
      const auto& program = Device::Get().shaders.Use(group.features);
      glUniform4f(program.draw, 0, glass ? kGlassOpacity : 1, 0, 0);
      sceneryIndices.Fill(GL_ELEMENT_ARRAY_BUFFER, group.indices);
      Device::Get().DrawIndexed(0, group.indices.size());
    }
  }
}

}  // namespace rb::gl
