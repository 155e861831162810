#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace rb {

// How data names an object or a component, seen from the object that holds the data:
//   "."  ".."  "./Child"  "../Sibling"   relative to it
//   "Name"  "Name/Child"                 the nearest object of that name: below it, else below its parent, and so on up
//   "@"  "@Type"                         the nearest component of the field's type, or of the named one
//   "Name:Type"                          that component of the object
// Inactive objects are found too. No match, or two equally near, is an Error.
Object& FindReferredObject(std::string_view reference, Object& from);
Component& FindReferredComponent(std::string_view reference, Object& from, bool (*fits)(Component&) = nullptr);

// While one of these lives, references that codecs read are looked up from its object.
class ReferenceOrigin {
 public:
  explicit ReferenceOrigin(Object& from);
  ~ReferenceOrigin();
  ReferenceOrigin(const ReferenceOrigin&) = delete;
  ReferenceOrigin& operator=(const ReferenceOrigin&) = delete;

  // The top of the scene when there is none.
  static Object& Current();

 private:
  Object* outer_;
};

}  // namespace rb
