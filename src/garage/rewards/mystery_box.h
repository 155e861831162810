#pragma once

#include "platform/scene/component.h"

namespace rb {

// What the daily calendar pays from its fifth day on.
struct MysteryBox {
  static void Describe(Schema<MysteryBox>& type);

  struct Prize {
    enum class Kind { kCoins, kAmmo, kWeapon, kCar };

    Kind kind = Kind::kCoins;
    int number = 0;  // of the weapon or the car
    int amount = 0;  // coins, or shots before the weapon's cap
  };

  // `roll`, from 0 to 1, picks the kind. A kind that has nothing left to give pays coins.
  Prize Draw(float roll) const;
  static void Grant(const Prize& prize);

  float ammoThrowOutLikehood = 0.1f;
  float weaponThrowOutLikehood = 0.1f;
  float carThrowOutLikehood = 0.1f;
};

void GiveCoins(int coins);

}  // namespace rb
