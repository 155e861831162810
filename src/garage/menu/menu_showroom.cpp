#include "garage/menu/menu_showroom.h"

#include "platform/scene/schema.h"

namespace rb {

void MenuShowroom::Describe(Schema<MenuShowroom>& type) {
  type.Operation("Set_Cheaper_Police_Car", &MenuShowroom::Set_Cheaper_Police_Car);
}

void MenuShowroom::Set_Cheaper_Police_Car() {}  // TODO(#8)

}  // namespace rb
