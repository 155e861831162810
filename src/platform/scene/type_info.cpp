/*
 * Looks up a type's described fields and operations by name and moves field values between JSON
 * and an owner in memory. Operations and type names are also sought along the chain of bases,
 * fields in the type's own list alone.
 */
#include "platform/scene/type_info.h"

#include "platform/base/error.h"

namespace rb {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  const auto found = std::ranges::find(fields, field, &FieldInfo::name);
  return found == fields.end() ? nullptr : &*found;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view operation, int argumentCount) const {
  for (const OperationInfo& candidate : operations) {
    // The negative case is tested first, since the cast would turn -1 into a huge count.
    const bool countFits = argumentCount < 0 || candidate.argumentCount == static_cast<size_t>(argumentCount);
    if (countFits && candidate.name == operation) return &candidate;
  }
  return base ? base->FindOperation(operation, argumentCount) : nullptr;
}

bool TypeInfo::Is(std::string_view typeName) const { return name == typeName || (base && base->Is(typeName)); }

void TypeInfo::Read(const Json& values, void* owner) const {
  for (const Json::Member& member : values.members()) {
    const FieldInfo* field = FindField(member.first);
    if (!field || !field->read) Fail("unknown field \"{}\"", member.first);
    // A null leaves the field as it was, and counts as missing if the field is required.
    if (!member.second.isNull()) InContext(member.first, [&] { field->read(owner, member.second); });
  }
  for (const FieldInfo& field : fields) {
    if (field.required && values[field.name].isNull()) Fail("\"{}\" is required and not given", field.name);
  }
}

Json TypeInfo::Write(const void* owner) const {
  Json values = Json::MakeObject();
  for (const FieldInfo& field : fields) values.Set(field.name, field.write(owner));
  return values;
}

}  // namespace rb
