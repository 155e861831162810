/*
 * Drives the ammunition label for its owner: place, icon and number are set separately, and none
 * of them changes whether the label is shown.
 */
#include "core/weapons/ammo_label.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace rb {
namespace {

constexpr float kDrivingShift = 43;  // canvas units to the right

}  // namespace

void AmmoLabel::Describe(Schema<AmmoLabel>& type) {
  type.Field("label", &AmmoLabel::label)
      .Field("ammo_txt", &AmmoLabel::ammo_txt)
      .Field("bulletIcon", &AmmoLabel::bulletIcon)
      .Field("rocketIcon", &AmmoLabel::rocketIcon)
      .Field("grenadeIcon", &AmmoLabel::grenadeIcon);
}

void AmmoLabel::RememberPlace() { placeOnFoot = label->localPosition(); }

void AmmoLabel::MoveForCar(bool driving) {
  // Counts from the remembered place and not from the current one, so repeated calls do not add
  // up.
  label->SetLocalPosition(placeOnFoot + kRight * (driving ? kDrivingShift : 0));
}

void AmmoLabel::ShowIcon(Icon icon) {
  bulletIcon->SetActive(icon == Icon::kBullet);
  rocketIcon->SetActive(icon == Icon::kRocket);
  grenadeIcon->SetActive(icon == Icon::kGrenade);
}

// Only kNoCount gives the dash; an empty weapon shows "0".
void AmmoLabel::ShowCount(int count) { ammo_txt->SetText(count == kNoCount ? "-" : std::to_string(count)); }

}  // namespace rb
