#include "vehicles/guns/car_gun.h"

#include "core/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/render/light.h"
#include "platform/render/line.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"
#include "world/props/destroy_controller.h"

namespace rb {
namespace {

constexpr float kEffectSeconds = 4;

}  // namespace

void GunMount::Describe(Schema<GunMount>& type) {
  type.Field("gunParticles", &GunMount::gunParticles)
      .Field("gunLine", &GunMount::gunLine)
      .Field("gunAudio", &GunMount::gunAudio)
      .Field("gunLight", &GunMount::gunLight);
}

void GunMount::ShowShot(Vec3 end) {
  gunAudio->Play();
  gunLight->SetEnabled(true);
  gunParticles->Restart();
  gunLine->SetEnabled(true);
  gunLine->SetPoint(0, object().DrawnPose().position);
  gunLine->SetPoint(1, end);
}

void GunMount::HideShot() {
  gunLine->SetEnabled(false);
  gunLight->SetEnabled(false);
}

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
      .Field("explosion", &CarGun::explosion)
      .Field("muzzleFlash", &CarGun::muzzleFlash)
      .Shown("isTank", &CarGun::isTank)
      .Shown("isArmored", &CarGun::isArmored);
}

void CarGun::Select(cars::Gun gun) {
  DisableEffects();
  isTank = gun == cars::Gun::kCannon;
  mount = mounts.at(static_cast<size_t>(gun) - static_cast<size_t>(cars::Gun::kCannon));
}

void CarGun::DisableEffects() {
  if (mount) mount->HideShot();
}

bool CarGun::Reload() {
  timer += Time::delta();
  if (timer >= settings().timeBetweenBullets * settings().effectsDisplayTime) DisableEffects();
  return isArmored && mount && timer >= settings().timeBetweenBullets;
}

std::optional<RayHit> CarGun::Aim() const {
  return Raycast(mount->position(), mount->object().forward(), settings().range, shootableMask, Triggers::kIgnore);
}

void CarGun::Fire(const std::optional<RayHit>& stoppedBy) {
  timer = 0;
  Object& muzzle = mount->object();
  const Vec3 end = stoppedBy ? stoppedBy->point : muzzle.position() + muzzle.forward() * settings().range;
  mount->ShowShot(end);
  if (!isTank) return;
  Destroy(Instantiate(explosion, end, kNoRotation), kEffectSeconds);
  Destroy(Instantiate(muzzleFlash, muzzle.position(), muzzle.rotation(), &muzzle), kEffectSeconds);
}

void CarGun::DamageBuilding(const Object& hit) const {
  if (!isTank || !hit.HasTag(tags::kBuilding)) return;
  if (const auto building = hit.Get<destroyController>()) {
    building->TakeDamage_Building(static_cast<float>(cannon.damagePerShot));
  }
}

}  // namespace rb
