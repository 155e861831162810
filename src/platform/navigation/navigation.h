#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/crowd.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/ref.h"
#include "platform/scene/system.h"

namespace rb {

class NavAgent;
class NavObstacle;

// Holds the scene's meshes, finds the paths that agents ask for, and moves the agents.
class Navigation : public System {
 public:
  // The baked file of a scene's mesh, among the assets.
  static std::string FileOf(std::string_view scene, Walker walker);

  NavMesh& mesh(Walker walker) { return *meshes_[static_cast<size_t>(walker)]; }
  // Only while no agent of that kind is enabled.
  void SetMesh(Walker walker, std::string_view baked);

  void Add(NavAgent& agent) { agents_.push_back(&agent); }
  void Remove(NavAgent& agent) { std::erase(agents_, &agent); }
  void Add(NavObstacle& obstacle) { obstacles_.push_back(&obstacle); }
  void Remove(NavObstacle& obstacle) { std::erase(obstacles_, &obstacle); }
  void Request(NavAgent& agent);

 private:
  void SceneChanging() override;
  void Frame() override;
  void ServeRequests();
  // Whether the agent at `index` of `agents_` moves in this frame.
  bool Moves(size_t index) const;

  std::unique_ptr<NavMesh> meshes_[2] = {std::make_unique<NavMesh>(), std::make_unique<NavMesh>()};
  std::vector<NavAgent*> agents_, seated_;
  std::vector<float> elapsed_;    // for each of `seated_`, the seconds since it last moved
  std::vector<uint32_t> moving_;  // of `seated_`, those that may move this frame
  std::vector<NavObstacle*> obstacles_;
  std::vector<Ref<NavAgent>> requests_;
  Crowd crowd_;
  std::vector<Crowd::Member> waiting_;  // the far agents that do not move in this frame
  std::optional<Vec3> eye_;             // of the main camera
  float delta_ = 0;                     // of this frame
  uint32_t frame_ = 0;
};

}  // namespace rb
