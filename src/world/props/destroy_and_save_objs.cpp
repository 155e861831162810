#include "world/props/destroy_and_save_objs.h"

#include "platform/scene/schema.h"

namespace rb {

void destroyAndSaveObjs::Describe(Schema<destroyAndSaveObjs>& type) {
  type.Operation("UpdateArray", &destroyAndSaveObjs::UpdateArray);
}

void destroyAndSaveObjs::OnCreate() { Instance = this; }

void destroyAndSaveObjs::UpdateArray() {}  // TODO(#9)

}  // namespace rb
