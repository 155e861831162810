/*
 * Ties a joint to its two bodies: enabling enters it in both bodies' lists, and disabling has
 * Dynamics unlink it before it leaves those lists.
 */
#include "platform/physics/joint.h"

#include "platform/physics/physics_system.h"
#include "platform/physics/rigid.h"
#include "platform/scene/schema.h"

namespace rb {

void Joint::Describe(Schema<Joint>& type) {
  type.Field("breakForce", &Joint::breakForce)
      .Field("swing", &Joint::swing)
      .Field("twist", &Joint::twist)
      .Optional("connectedBody", &Joint::connectedBody);
}

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnLoaded() {
  if (!Get<Body>()) Fail("a Joint needs a Body on its object");
}

void Joint::OnEnable() {
  body_ = Get<Body>();
  // Starting at the parent keeps the joint's own body from being found as its partner.
  if (!connectedBody && object().parent()) connectedBody = object().parent()->GetInParents<Body>();
  if (!connectedBody) return;
  for (const Ref<Body>& end : {body_, connectedBody}) end->joints_.push_back(this);
}

void Joint::OnDisable() {
  physics::Get().dynamics.Unlink(*this);
  for (const Ref<Body>& end : {body_, connectedBody}) {
    // `connectedBody` is null when OnEnable found no partner.
    if (end) std::erase(end->joints_, this);
  }
}

}  // namespace rb
