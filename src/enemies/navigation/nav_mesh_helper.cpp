#include "enemies/navigation/nav_mesh_helper.h"

#include "platform/scene/schema.h"

namespace rb {

void NavMeshHelper::Describe(Schema<NavMeshHelper>&) {}

void NavMeshHelper::OnCreate() { Instance = this; }

std::optional<Vec3> NavMeshHelper::RandomNavSphere(Vec3, float) const { return {}; }                     // TODO(#6)
std::optional<Vec3> NavMeshHelper::RandomPointInsideRecatangle(float, float, Vec3) const { return {}; }  // TODO(#6)
std::optional<Vec3> NavMeshHelper::GetPointNearPoint(Vec3, float, int) const { return {}; }              // TODO(#6)
bool NavMeshHelper::CheckIfPointIsOnNavMesh(Vec3) const { return {}; }                                   // TODO(#6)
bool NavMeshHelper::CheckIfPointInsideColider(Vec3) const { return {}; }                                 // TODO(#6)

}  // namespace rb
