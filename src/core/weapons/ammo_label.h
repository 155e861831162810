#pragma once

#include "platform/scene/component.h"

namespace rb {

class Text;

// The HUD's count of shots, with the icon of what is counted.
class AmmoLabel {
 public:
  static void Describe(Schema<AmmoLabel>& type);
  enum class Icon { kBullet, kRocket, kGrenade };
  static constexpr int kNoCount = -1;

  // Call once before any move.
  void RememberPlace();
  void SetShown(bool shown) { label->SetActive(shown); }
  void MoveForCar(bool driving);
  void ShowIcon(Icon icon);
  void ShowCount(int count);

 private:
  Ref<Object> label;
  Ref<Text> ammo_txt;
  Ref<Object> bulletIcon;
  Ref<Object> rocketIcon;
  Ref<Object> grenadeIcon;

  Vec3 placeOnFoot{0};
};

}  // namespace rb
