/*
 * Show sets all three objects on every call, so choosing a kind also switches off the picture that
 * showed before.
 */
#include "garage/shop/ammo_icons.h"

#include "platform/scene/schema.h"

namespace rb {

void AmmoIcons::Describe(Schema<AmmoIcons>& type) {
  type.Field("bullet", &AmmoIcons::bullet).Field("rocket", &AmmoIcons::rocket).Field("tnt", &AmmoIcons::tnt);
}

void AmmoIcons::Show(Kind kind) {
  bullet->SetActive(kind == Kind::kBullet);
  rocket->SetActive(kind == Kind::kRocket);
  tnt->SetActive(kind == Kind::kGrenade);
}

}  // namespace rb
