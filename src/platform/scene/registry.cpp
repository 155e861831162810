/*
 * Keeps the component types by name, so that data can find them.
 */
#include "platform/scene/registry.h"

namespace rb {

Registry& Registry::Add(const char* name, TypeInfo& type) {
  // An entry that is already there stays, so listing the same type twice under one name passes.
  if (types_.emplace(name, &type).first->second != &type) Fail("two component types are named \"{}\"", name);
  type.name = name;
  return *this;
}

void Registry::MarkAsPlatform() {
  for (const auto& [name, type] : types_) type->isPlatform = true;
}

TypeInfo* Registry::Find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : found->second;
}

void FailNoSystem() { Fail("a system was used outside a run"); }

}  // namespace rb
