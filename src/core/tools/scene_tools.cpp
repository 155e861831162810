/*
 * Small helpers for setting up and checking scenes, independent of one another: motion operations,
 * a ragdoll switch, a position log and a build record.
 */
#include "core/tools/scene_tools.h"

#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"

namespace rb {

void Animations::Describe(Schema<Animations>& type) {
  int index = 0;
  for (const char* motion : {"Idle", "Walk", "Run", "WalkRight", "WalkLeft", "RunRight", "RunLeft", "Jump"}) {
    // The index is captured by value, so each operation keeps its own number: "Idle" sets 0,
    // "Walk" 1, "Jump" 7. The order of the list is therefore the numbering, and a new motion
    // belongs at the end.
    type.Operation(motion, [index](Animations& self) { self.Get<Animator>()->SetInteger("AnimationIndex", index); });
    ++index;
  }
}

void ragdollDisable::Describe(Schema<ragdollDisable>& type) { type.Field("player", &ragdollDisable::player); }

void ragdollDisable::OnCreate() {
  for (const Ref<Body>& body : player->GetAllInChildren<Body>()) {
    // A kinematic body is moved by its transform and not by forces.
    body->SetKinematic(true);
    Log::Info("{} is kinematic: {}", body->name(), body->isKinematic());
  }
  for (const Ref<Collider>& collider : player->GetAllInChildren<Collider>()) collider->SetEnabled(true);
}

void overlapChecker::OnStart() {
  for (const Ref<Object>& each : AllObjects()) {
    const Vec3 at = each->position();
    if (each->layer() == 0) Log::Info("{} ({:.1f}, {:.1f}, {:.1f})", each->name(), at.x, at.y, at.z);
  }
}

void BuildScriptableObject::Describe(Schema<BuildScriptableObject>& type) {
  type.Field("BuildNumber", &BuildScriptableObject::BuildNumber);
}

}  // namespace rb
