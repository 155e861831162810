/*
 * Resolves a target text once, to an object and what to change on it, and then writes values
 * there. The constructor throws if the target cannot be found or holds no numbers, so Write needs
 * to check only whether it still exists.
 */
#include "platform/animation/object_drive.h"

#include <array>

#include "platform/base/error.h"
#include "platform/scene/type_info.h"

namespace rb {

ObjectDrive::ObjectDrive(Object& root, std::string target) : target_(std::move(target)), object_(root) {
  // Views the member, because the parameter has been moved from.
  std::string_view what = target_;
  if (const size_t colon = what.find(':'); colon != std::string_view::npos) {
    const std::string_view path = what.substr(0, colon);
    object_ = root.Find(path);
    if (!object_) object_ = root.FindDescendant(path);
    if (!object_) Fail("a clip moves \"{}\", which is not below this object", path);
    what.remove_prefix(colon + 1);
  }

  constexpr std::array<std::string_view, 5> kKinds{"position", "offset", "rotation", "scale", "active"};
  // The list follows the order of Kind. A word that is not in it gives 5, which is kField.
  kind_ = static_cast<Kind>(std::ranges::find(kKinds, what) - kKinds.begin());
  if (kind_ != Kind::kField) return;

  const size_t dot = what.find('.');
  for (const auto& component : object_->components()) {
    if (dot == std::string_view::npos || !component->type().Is(what.substr(0, dot))) continue;
    component_ = component.get();
    field_ = component->type().FindField(what.substr(dot + 1));
    // Stops at the first component of the type, even if it lacks the field; the check below then
    // throws.
    break;
  }
  if (!field_ || field_->numberCount == 0) Fail("a clip cannot drive \"{}\"", target_);
}

void ObjectDrive::Write(Vec4 value) {
  if (!object_) return;
  switch (kind_) {
    case Kind::kPosition:
      return object_->SetLocalPosition(value);
    case Kind::kOffset:
      // By the change alone, so that layout and code can go on moving the object.
      object_->SetLocalPosition(object_->localPosition() - offset_ + Vec3(value));
      // Kept so that the next write can take it off again. If the offset was 3, code has put the
      // object at 20 and the value is now 5, the object goes to 22.
      offset_ = value;
      return;
    case Kind::kRotation:
      return object_->SetLocalRotation(Euler(value));
    case Kind::kScale:
      return object_->SetLocalScale(value);
    case Kind::kActive:
      return object_->SetActive(value.x >= 0.5f);
    case Kind::kField:
      // The component can be gone while its object is still there.
      if (component_) field_->setNumbers(component_.get(), value);
  }
}

}  // namespace rb
