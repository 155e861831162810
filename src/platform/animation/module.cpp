/*
 * Registers the components Animator and JointFollower under the names that are given here.
 */
#include "platform/animation/animator.h"
#include "platform/animation/joint_follower.h"
#include "platform/modules.h"
#include "platform/scene/registry.h"

namespace rb {

void InstallAnimation(Registry& registry) { registry.Add<Animator>("Animator").Add<JointFollower>("JointFollower"); }

}  // namespace rb
