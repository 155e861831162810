#include "world/hospital/hospital_glass.h"

#include "platform/scene/schema.h"

namespace rb {

void hospital_glass::Describe(Schema<hospital_glass>& type) {
  type.Operation("CountShootsOnGlass", &hospital_glass::CountShootsOnGlass);
}

void hospital_glass::CountShootsOnGlass() {}  // TODO(#9)

}  // namespace rb
