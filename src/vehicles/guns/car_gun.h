#pragma once

#include <array>
#include <optional>

#include "platform/physics/queries.h"
#include "platform/scene/scenes.h"
#include "vehicles/car_table.h"

namespace rb {

class AudioSource;
class WeaponEffects;

// What the city's and the desert's car guns share: the choice of a mount, the rhythm of fire and the cannon's blast.
class CarGun : public Component {
 public:
  static void Describe(Schema<CarGun>& type);

  void Select_Tank() { Select(cars::Gun::kCannon); }
  void Select_Car_Rifle() { Select(cars::Gun::kRifle1); }
  void Select_Car_Rifle2() { Select(cars::Gun::kRifle2); }
  void Select_Car_Rifle3() { Select(cars::Gun::kRifle3); }
  void DisableEffects();

 protected:
  struct Settings {
    static void Describe(Schema<Settings>& type);

    int damagePerShot = 0;
    float timeBetweenBullets = 0;  // seconds
    float range = 100;
    float effectsDisplayTime = 0.2f;  // share of the time between bullets
  };

  virtual void Select(cars::Gun gun);
  const Settings& settings() const { return isTank ? cannon : rifle; }
  // Lets a frame pass; true when the gun can fire.
  bool Reload();
  std::optional<RayHit> Aim() const;
  // Shows a shot that ends on the hit, or at full range.
  void Fire(const std::optional<RayHit>& stoppedBy);
  void DamageBuilding(const Object& hit) const;

  Settings rifle{30, 0.09f};
  Settings cannon{50, 0.5f};
  LayerMask shootableMask;
  Ref<WeaponEffects> mount;
  Ref<AudioSource> gunAudio;
  bool isTank = false;
  bool isArmored = false;

 private:
  std::array<Ref<WeaponEffects>, 4> mounts;  // the cannon, then the three rifles
  Prefab explosion, muzzleFlash;             // the cannon's
  float timer = 0;                           // seconds since the last shot
};

}  // namespace rb
