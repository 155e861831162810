/*
 * Chooses a car's gun, times its shots and shows them. A subclass calls Reload each frame, and
 * when that returns true it may call Aim and then Fire, which restarts the clock. Select must come
 * first, as it sets both the mount and the settings that the others use.
 */
#include "vehicles/guns/car_gun.h"

#include "core/effects.h"
#include "core/tags.h"
#include "core/weapons/weapon_effects.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"
#include "world/props/destroy_controller.h"

namespace rb {

void CarGun::Settings::Describe(Schema<Settings>& type) {
  type.Field("damagePerShot", &Settings::damagePerShot)
      .Field("timeBetweenBullets", &Settings::timeBetweenBullets)
      .Field("range", &Settings::range)
      .Field("effectsDisplayTime", &Settings::effectsDisplayTime);
}

void CarGun::Describe(Schema<CarGun>& type) {
  type.Field("rifle", &CarGun::rifle)
      .Field("cannon", &CarGun::cannon)
      .Field("shootableMask", &CarGun::shootableMask)
      .Field("mounts", &CarGun::mounts)
      .Field("gunAudio", &CarGun::gunAudio)
      .Field("explosion", &CarGun::explosion)
      .Field("muzzleFlash", &CarGun::muzzleFlash)
      .Shown("isTank", &CarGun::isTank)
      .Shown("isArmored", &CarGun::isArmored);
}

void CarGun::Select(cars::Gun gun) {
  // Done before the mount changes, or the old gun's light and lines would stay on.
  DisableEffects();
  isTank = gun == cars::Gun::kCannon;
  // The enum's order from kCannon must match that of mounts; at() throws for a gun outside them.
  mount = mounts.at(static_cast<size_t>(gun) - static_cast<size_t>(cars::Gun::kCannon));
}

void CarGun::DisableEffects() {
  if (!mount) return;
  mount->LightOff();
  mount->HideLines();
}

bool CarGun::Reload() {
  timer += Time::delta();
  // The flash lasts a share of the interval: with the defaults, 0.5 * 0.2 = 0.1 s for the cannon
  // and 0.018 s for a rifle.
  if (timer >= settings().timeBetweenBullets * settings().effectsDisplayTime) DisableEffects();
  return isArmored && mount && timer >= settings().timeBetweenBullets;
}

std::optional<RayHit> CarGun::Aim() const {
  return Raycast(mount->position(), mount->object().forward(), settings().range, shootableMask, Triggers::kIgnore);
}

void CarGun::Fire(const std::optional<RayHit>& stoppedBy) {
  // Time beyond the interval is dropped, so the rate follows whole frames: at 60 a second the
  // rifle's 0.09 s becomes six frames, 0.1 s.
  timer = 0;
  Object& muzzle = mount->object();
  const Vec3 end = stoppedBy ? stoppedBy->point : muzzle.position() + muzzle.forward() * settings().range;
  gunAudio->PlayClip(mount->sound);
  mount->Flash();
  mount->ShowLine(0, end);
  if (!isTank) return;
  PlayEffect(explosion, end);
  PlayEffect(muzzleFlash, muzzle.position(), muzzle.rotation(), &muzzle);
}

void CarGun::DamageBuilding(const Object& hit) const {
  if (!isTank || !hit.HasTag(tags::kBuilding)) return;
  if (const auto building = hit.Get<destroyController>()) {
    building->TakeDamage_Building(static_cast<float>(cannon.damagePerShot));
  }
}

}  // namespace rb
