#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/data/json.h"
#include "platform/math/random.h"
#include "platform/physics/solid.h"
#include "platform/render/static_mesh.h"

namespace rb {

// One place as it is being built: what is drawn, what is solid, and its anchors.
class Scenery {
 public:
  struct Obstacle {
    Solid solid;
    std::string floor;  // the tag that footsteps and tyres read
  };
  struct Anchor {
    std::string name;
    Vec3 position;
    float yaw;
    bool aloft;  // not on the floor: nobody needs to walk there
  };

  // `floor` tags the solids that name no tag of their own.
  Scenery(uint64_t seed, std::string floor) : rng(seed), defaultFloor_(std::move(floor)) {}

  // `words` is a model below models/city/ and its arguments, "street/stall color=red|blue text=HOT+DOGS": a bar
  // separates choices to draw from, a plus is a space. Gives the model drawn.
  std::string Place(std::string_view words, const Pose& pose);
  // The model takes those of `offered` that it has a parameter for.
  void Place(const std::string& model, const Json& offered, const Pose& pose);
  bool Takes(const std::string& model, std::string_view parameter) const;
  void Add(const Mesh& mesh, const Pose& pose = {});
  void AddSolid(const Solid& solid, const std::string& floor) { obstacles_.push_back({solid, floor}); }
  void AddAnchor(Anchor anchor);

  const std::vector<Obstacle>& obstacles() const { return obstacles_; }
  const std::vector<Anchor>& anchors() const { return anchors_; }
  const Anchor* FindAnchor(std::string_view name) const;

  // The mesh, the collision files and a file of the city's scene, which hangs them under the object `root`.
  void Write(const std::filesystem::path& folder, const std::string& name, const std::string& root) const;

  Rng rng;

 private:
  const Mesh& Build(const std::string& model, const Json& arguments);
  Json AnchorObjects(bool aloft) const;

  std::string defaultFloor_;
  std::map<std::string, Mesh> built_;
  StaticMeshBuilder mesh_;
  std::vector<Obstacle> obstacles_;
  std::vector<Anchor> anchors_;
};

}  // namespace rb
