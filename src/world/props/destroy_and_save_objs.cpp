/*
 * Loads a saved list of object names at creation, destroys those objects at start, and writes the
 * whole list back in UpdateArray.
 */
#include "world/props/destroy_and_save_objs.h"

#include "core/prefs/pref_arrays.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr std::string_view kKey = "DestroyedAndSaved";

}  // namespace

void destroyAndSaveObjs::Describe(Schema<destroyAndSaveObjs>& type) {
  type.Shown("namesOfDestroyedObjects", &destroyAndSaveObjs::namesOfDestroyedObjects);
}

void destroyAndSaveObjs::OnCreate() {
  Instance = this;
  namesOfDestroyedObjects = PrefArrays::GetStringArray(kKey);
}

void destroyAndSaveObjs::OnStart() {
  // The lookup is by name alone, so each remembered object needs a name of its own.
  for (const std::string& gone : namesOfDestroyedObjects) Destroy(FindByName(gone));
}

void destroyAndSaveObjs::UpdateArray() { PrefArrays::SetStringArray(kKey, namesOfDestroyedObjects); }

}  // namespace rb
