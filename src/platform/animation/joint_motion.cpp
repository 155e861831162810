#include "platform/animation/joint_motion.h"

namespace rb {

// TODO(#2): needs the models.
JointMotion::JointMotion(const Json&, float, bool) {}
JointMotion::Sample JointMotion::Track::At(float) const { return {}; }

}  // namespace rb
