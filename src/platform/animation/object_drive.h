#pragma once

#include <string>

#include "platform/scene/component.h"

namespace rb {

struct FieldInfo;

// What one track of a clip writes to: an object's pose or switch, or a field of one of its components.
class ObjectDrive {
 public:
  // `target` is "[Child/Path:]what", where `what` is position, offset, rotation, scale, active or Type.field.
  // Throws when there is no such thing below `root`.
  ObjectDrive(Object& root, std::string target);

  const std::string& target() const { return target_; }
  // Does nothing once the target is gone.
  void Write(Vec4 value);

 private:
  enum class Kind { kPosition, kOffset, kRotation, kScale, kActive, kField };

  std::string target_;
  Kind kind_ = Kind::kField;
  Ref<Object> object_;
  Ref<Component> component_;
  const FieldInfo* field_ = nullptr;
  Vec3 offset_{0};  // now part of the object's position
};

}  // namespace rb
