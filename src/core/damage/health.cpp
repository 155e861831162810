/*
 * Holds what targets share when they are hurt: an effect chosen by weapon, burning over time, the
 * list of attackers and the reporting of kills. Taking the damage is left to a derived TakeDamage,
 * with ShowHit there to play the effect. Fire and acid start a DelayedDamage sequence in ShowHit,
 * which calls TakeDamage again until burnsUntil has nearly run out. OnCreate must run before the
 * first hit, since it records where the effect stands on the body.
 */
#include "core/damage/health.h"

#include "core/hub/map_manager.h"
#include "core/weapons/weapon_table.h"
#include "multiplayer/match/multiplayer_stats.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"
#include "platform/ui/slider.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

constexpr float kBurnSeconds = 2;
constexpr float kBurnTickSeconds = 0.75f;
constexpr float kLastTickMargin = 0.25f;  // seconds: with less of the burn left, no further tick is begun
constexpr Color kAcidFlame{0.32f, 1, 0, 1};

}  // namespace

void Health::Describe(Schema<Health>& type) {
  type.Field("startingHealth", &Health::startingHealth)
      .Optional("healthSlider", &Health::healthSlider)
      .Field("hitParticles", &Health::hitParticles)
      .Field("hitParticlesFlame", &Health::hitParticlesFlame)
      .Field("bloodParticles", &Health::bloodParticles)
      .Field("bloodStain", &Health::bloodStain)
      .Field("deathEvent", &Health::deathEvent)
      .Shown("currentHealth", &Health::currentHealth)
      .Shown("isDead", &Health::isDead)
      .Shown("isDelayedDamage", &Health::isDelayedDamage);
}

void Health::OnCreate() {
  if (hitParticles) bodyHitPlace = hitParticles->object().localPosition();
}

// Unregistering first keeps an attacker from being listed twice; one already known moves to the
// end.
void Health::RegisterAttacker(Object& attacker) {
  UnregisterAttacker(attacker);
  attackers.push_back(attacker);
}

// Also drops references whose object is gone, so the list is swept whenever an attacker comes or
// goes.
void Health::UnregisterAttacker(Object& attacker) {
  std::erase_if(attackers, [&](const Ref<Object>& known) { return !known || known == &attacker; });
}

Health::DamageKind Health::KindOf(std::string_view weaponName) {
  if (weaponName == weapons::kFlamethrowerName) return DamageKind::kBurning;
  if (weaponName == weapons::kAcidGunName) return DamageKind::kAcid;
  if (weaponName == weapons::kMeleeName) return DamageKind::kBleeding;
  return DamageKind::kOrdinary;
}

void Health::ShowHit(float amount, std::string_view tag, Ref<Object> attacker, std::string_view weaponName,
                     Vec3 hitPoint) {
  switch (KindOf(weaponName)) {
    case DamageKind::kOrdinary:
      // A blast, a trap or a blow comes with no place, and the effect would show at the world's origin.
      if (hitPoint == Vec3(0)) {
        hitParticles->object().SetLocalPosition(bodyHitPlace);
      } else {
        hitParticles->object().SetPosition(hitPoint);
      }
      hitParticles->Restart();
      break;
    case DamageKind::kBleeding:
      ShowBlood();
      break;
    case DamageKind::kAcid:
      hitParticlesFlame->startColor = kAcidFlame;  // and green they stay, whatever burns him later
      [[fallthrough]];
    case DamageKind::kBurning:
      burnsUntil = Time::exactNow() + kBurnSeconds;
      hitParticlesFlame->Play();
      // A new hit restarts the two seconds. After hits at 0 and 1.5 the flames last until 3.5; the
      // first timer, left alone, would put them out at 2.
      CancelCalls("StopFlames");
      CallAfter("StopFlames", kBurnSeconds, [this] { hitParticlesFlame->Stop(); });
      // One sequence at a time: a further hit only moves burnsUntil on, and the ticks keep the
      // amount and attacker of the hit that lit the fire. The names are copied into strings
      // because the sequence outlives the caller's views.
      if (!burning) burning = Run(DelayedDamage(amount, std::string(tag), attacker, std::string(weaponName), hitPoint));
      break;
  }
}

void Health::ShowBlood() {
  bloodParticles->object().Show();
  bloodParticles->Restart();
}

void Health::ReportKill(std::string_view killerTag) const {
  mapManager::Instance->analytics->Firebase_Kill(killerTag, tag());
}

// Nobody scores by his own hand: the player's grenade can kill him.
void Health::CreditKill(Ref<Object> attacker) const {
  if (attacker && attacker != &object() && mapManager::Instance->isMultiplayerGamplay)
    MultiplayerStats::Instance->AddKillScoreForAttacker(attacker);
}

// Subtracted as doubles and only then narrowed, so a long game time costs no precision.
float Health::particlesTimer() const { return static_cast<float>(burnsUntil - Time::exactNow()); }

Sequence Health::DelayedDamage(float amount, std::string tag, Ref<Object> attacker, std::string weaponName,
                               Vec3 hitPoint) {
  // A single hit gives three ticks, at about 0.75, 1.5 and 2.25 seconds: 1.25 and then 0.5 seconds
  // are left after the first two, and after the third the time is past.
  while (particlesTimer() > kLastTickMargin) {
    co_await Seconds(kBurnTickSeconds);
    // False asks for no effect. A tick that went through ShowHit would push burnsUntil forward
    // again, and the burn would feed itself.
    TakeDamage(amount, tag, attacker, weaponName, hitPoint, false);
  }
}

}  // namespace rb
