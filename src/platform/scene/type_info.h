#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/json.h"
#include "platform/math/math.h"

namespace rb {

class Component;

// `owner` is the described record or, for a component, its Component part.
struct FieldInfo {
  std::string name;
  bool required = false;
  std::function<void(void* owner, const Json&)> read;  // absent: only shown
  std::function<Json(const void* owner)> write;
  // Only for what animation can drive (flags, numbers, vectors, colours): how many numbers it takes, and their setter.
  int numberCount = 0;
  std::function<void(void* owner, const Vec4&)> setNumbers;
};

struct OperationInfo {
  using Call = std::function<void(Component&)>;

  std::string name;
  size_t argumentCount = 0;
  // Reads the arguments, a list, once; the result can be called any number of times.
  std::function<Call(const Json& arguments)> bind;
  // Some data has bound it, in this process.
  mutable bool bound = false;
  // Bound once for calls by name with no arguments, which clips make at every stride: play must not allocate.
  mutable Call withoutArguments;
};

// What Describe said of a type.
struct TypeInfo {
  std::string name;
  const TypeInfo* base = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<std::function<void()>> staticResets;
  std::unique_ptr<Component> (*create)() = nullptr;

  // Kept by the world.
  bool isPlatform = false;
  int createRank = 0, startRank = 0;
  uint8_t idlePhases = 0;  // one bit for each phase step that the type does not override

  const FieldInfo* FindField(std::string_view field) const;
  // Any number of arguments when `argumentCount` is negative.
  const OperationInfo* FindOperation(std::string_view operation, int argumentCount = -1) const;
  bool Is(std::string_view typeName) const;

  // Throws for an unknown field, a value of the wrong kind, or a required field that is missing.
  void Read(const Json& values, void* owner) const;
  Json Write(const void* owner) const;
};

}  // namespace rb
