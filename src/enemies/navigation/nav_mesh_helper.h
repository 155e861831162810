#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace rb {

// Questions about the people's navigation mesh, shared by zombies, bots and civilians.
class NavMeshHelper : public Component {
 public:
  static void Describe(Schema<NavMeshHelper>& type);
  static inline Ref<NavMeshHelper> Instance;

  // A random point of the mesh within `dist` of `origin`.
  std::optional<Vec3> RandomNavSphere(Vec3 origin, float dist) const;
  // A random point of the mesh in the level rectangle of `x` by `z` about `center`.
  std::optional<Vec3> RandomPointInsideRecatangle(float x, float z, Vec3 center) const;
  // A random point of the mesh near `point` that is not inside anything.
  std::optional<Vec3> GetPointNearPoint(Vec3 point, float maxDistance, int maxTries) const;
  bool CheckIfPointIsOnNavMesh(Vec3 point) const;
  bool CheckIfPointInsideColider(Vec3 point) const;

 private:
  void OnCreate() override;

  LayerMask checkMask;  // what a point can be inside
};

}  // namespace rb
