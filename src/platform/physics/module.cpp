/*
 * Registers the physics system, then the collider, body, joint and wheel components, each under
 * the name given here as a string, which is separate from its C++ type name.
 */
#include "platform/modules.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/wheel.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallPhysics(Registry& registry) {
  registry.AddSystem<physics::PhysicsSystem>();
  registry.Add<Collider>("Collider");
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<SphereCollider>("SphereCollider");
  registry.Add<CapsuleCollider>("CapsuleCollider");
  registry.Add<MeshCollider>("MeshCollider");
  registry.Add<Body>("Body");
  registry.Add<Joint>("Joint");
  registry.Add<Wheel>("Wheel");
}

}  // namespace rb
