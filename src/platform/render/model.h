#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/codec.h"
#include "platform/render/mesh.h"

namespace rb {

namespace gl {
struct MeshCopy;
}

// Builds a model of assets/models (docs/content/models.md). It needs no window and is safe on any thread.
Mesh BuildModel(std::string_view name, const Json& args = {});
// The same for one part: {"parts": [...]} or {"model": "name", "args": {...}}.
Mesh BuildPart(const Json& part);
// Every model whose name starts with `prefix`, sorted, but for the pieces whose own name starts with "_".
std::vector<std::string> ListModels(std::string_view prefix = "");

// A mesh that can be drawn, shared as an Asset. Its name can carry arguments: "cars/van paint=red doors=4".
struct Model {
  explicit Model(Mesh built);
  static std::unique_ptr<Model> Load(const std::string& name);

  // A posed figure can reach this much farther from its middle than at rest.
  static constexpr float kReachOfLimbs = 1.5f;

  Mesh mesh;
  float radius;  // round the middle of the mesh's extent, at rest
  float Reach() const { return mesh.joints.empty() ? radius : radius * kReachOfLimbs; }  // in any pose
  mutable std::shared_ptr<gl::MeshCopy> copy;
};

// In data a model is its name, or is written out where it is used: a list of parts, or one part.
template <>
struct Codec<Asset<Model>> {
  static constexpr bool kRequired = true;
  static void Read(const Json& json, Asset<Model>& model) {
    model = Asset<Model>(json.isString() ? json.AsString() : json.Dump());
  }
  static Json Write(const Asset<Model>& model) { return model ? Json(model.name()) : Json(); }
};

}  // namespace rb
