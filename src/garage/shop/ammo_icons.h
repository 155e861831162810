#pragma once

#include "platform/scene/component.h"

namespace rb {

// Pictures of a bullet, a rocket and a grenade in one place, of which one shows.
class AmmoIcons : public Component {
 public:
  enum class Kind { kBullet, kRocket, kGrenade };

  static void Describe(Schema<AmmoIcons>& type);
  void Show(Kind kind);

 private:
  Ref<Object> bullet, rocket, tnt;
};

}  // namespace rb
