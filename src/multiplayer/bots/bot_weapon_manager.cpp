/*
 * Arms a bot: one weapon of its list is shown at a time, with matching animation clips, and the
 * flashes, lines and sounds asked for go to that weapon. Creation hides them all, start scales
 * their figures for the kind of match and then draws one at random, and each enabling may schedule
 * one later change. A negative selected number means that none is chosen yet, and most of the
 * effect calls then do nothing.
 */
#include "multiplayer/bots/bot_weapon_manager.h"

#include <algorithm>

#include "core/hub/map_manager.h"
#include "core/weapons/weapon_effects.h"
#include "multiplayer/match/multiplayer_game_difficulty.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kCoOpAim = 2.5f;  // allies shoot much straighter than foes

}  // namespace

void WeaponConfig::Describe(Schema<WeaponConfig>& type) {
  type.Field("name", &WeaponConfig::name)
      .Field("weaponObject", &WeaponConfig::weaponObject)
      .Optional("accessoryWeaponObject", &WeaponConfig::accessoryWeaponObject)
      .Field("animationClip", &WeaponConfig::animationClip)
      .Field("animationClipIdle", &WeaponConfig::animationClipIdle)
      .Field("animationSpeed", &WeaponConfig::animationSpeed)
      .Field("damagePerShot", &WeaponConfig::damagePerShot)
      .Field("timeBetweenBullets", &WeaponConfig::timeBetweenBullets)
      .Field("range", &WeaponConfig::range)
      .Field("minShootHitProbability", &WeaponConfig::minShootHitProbability)
      .Field("maxShootHitProbability", &WeaponConfig::maxShootHitProbability)
      .Field("effectsDisplayTime", &WeaponConfig::effectsDisplayTime)
      .Field("jumpTriggerTimerThreshold", &WeaponConfig::jumpTriggerTimerThreshold)
      .Field("gunEndTransform", &WeaponConfig::gunEndTransform)
      .Optional("effects", &WeaponConfig::effects)
      .Field("gunAudio", &WeaponConfig::gunAudio);
}

void BotWeaponManager::Describe(Schema<BotWeaponManager>& type) {
  type.Field("weapons", &BotWeaponManager::weapons)
      .Field("weaponChangeProbability", &BotWeaponManager::weaponChangeProbability)
      .Field("weaponChangeDelay", &BotWeaponManager::weaponChangeDelay)
      .Field("weaponChangeDelayVariance", &BotWeaponManager::weaponChangeDelayVariance)
      .Shown("weapon", &BotWeaponManager::selectedName);
}

void BotWeaponManager::OnCreate() {
  anim = Get<Animator>();
  voice = Get<AudioSource>();
  for (const WeaponConfig& weapon : weapons) {
    // Starting from all hidden, SelectWeapon needs to put away only the weapon held before.
    weapon.weaponObject->Hide();
    if (weapon.accessoryWeaponObject) weapon.accessoryWeaponObject->Hide();
  }
}

void BotWeaponManager::OnStart() {
  const mapManager& hub = *mapManager::Instance;
  // Co-op is asked first and raises aim alone; damage stays as configured. The scaling multiplies
  // the stored figures, so it belongs here, where it runs once, and not in OnEnable, where it
  // would pile up.
  if (hub.isMultiplayerCoOp) {
    ScaleWeaponsHitProbablility(kCoOpAim);
  } else if (hub.isMultiplayerGamplay) {
    if (const MultiplayerGameDifficulty* difficulty = MultiplayerGameDifficulty::Instance) {
      ScaleWeaponsHitProbablility(difficulty->weaponsHitProbablilityScaleFactor);
      ScaleWeaponsDamage(difficulty->weaponsDamageScaleFactor);
    }
  }
  SelectRandomWeapon();
}

void BotWeaponManager::OnEnable() {
  // Drawn afresh each time the bot is switched on, and good for a single change, since the
  // sequence ends after it.
  if (Random().Chance(weaponChangeProbability)) pendingChange = Run(ChangeWeapon());
}

// Without this, a bot hidden and shown again could have two changes waiting side by side.
void BotWeaponManager::OnDisable() { StopSequence(pendingChange); }

// Like the bot's legs and arms, the wait does not stop for the city's panels: the match goes on behind them.
Sequence BotWeaponManager::ChangeWeapon() {
  // A delay of 20 with a variance of 5 gives 15 to 25 seconds.
  co_await Seconds(weaponChangeDelay + Random().Range(-weaponChangeDelayVariance, weaponChangeDelayVariance));
  // Both calls act on the selected weapon, so they must come before the new choice. SelectWeapon
  // puts out the old weapon's light but does not hide its lines.
  DisableEffects();
  DisableGunLine();
  SelectRandomWeapon();
}

void BotWeaponManager::ScaleWeaponsHitProbablility(float factor) {
  for (WeaponConfig& weapon : weapons) {
    weapon.minShootHitProbability *= factor;
    // The upper bound is capped at 1 first, then the lower one is held to it, so that the range
    // never turns over. At a factor of 2.5, 0.3 to 0.6 becomes 0.75 to 1, and 0.5 to 0.6 becomes 1
    // to 1.
    weapon.maxShootHitProbability = std::min(weapon.maxShootHitProbability * factor, 1.f);
    weapon.minShootHitProbability = std::min(weapon.minShootHitProbability, weapon.maxShootHitProbability);
  }
}

void BotWeaponManager::ScaleWeaponsDamage(float factor) {
  for (WeaponConfig& weapon : weapons) weapon.damagePerShot *= factor;
}

void BotWeaponManager::SelectRandomWeapon() {
  if (!weapons.empty()) SelectWeapon(Random().Range(0, static_cast<int>(weapons.size())));
}

void BotWeaponManager::SelectWeapon(int weaponNumber) {
  // A number outside the list leaves the held weapon as it is.
  if (weaponNumber < 0 || weaponNumber >= std::ssize(weapons)) return;
  // The old weapon is put away while the number still points to it; on the very first choice there
  // is none.
  if (selectedWeaponNumber >= 0) {
    const WeaponConfig& held = selectedWeapon();
    held.weaponObject->Hide();
    if (held.accessoryWeaponObject) held.accessoryWeaponObject->Hide();
    if (held.fires() && held.effects) held.effects->LightOff();
  }
  selectedWeaponNumber = weaponNumber;
  const WeaponConfig& weapon = selectedWeapon();
  // Only the clips in the two slots are swapped, so the animator's states serve every weapon
  // alike.
  anim->Override(kShootingSlot, weapon.animationClip);
  anim->Override(kIdleSlot, weapon.animationClipIdle);
  anim->SetFloat("shootSpeed", weapon.animationSpeed);
  weapon.weaponObject->Show();
  if (weapon.accessoryWeaponObject) weapon.accessoryWeaponObject->Show();
}

// Effects.

void BotWeaponManager::EnableEffects() {
  // A weapon that does not fire gets neither flash nor sound from here; PlaySound is the way to
  // its sound.
  if (selectedWeaponNumber < 0 || !selectedWeapon().fires()) return;
  const WeaponConfig& weapon = selectedWeapon();
  if (weapon.effects) weapon.effects->Flash();
  voice->PlayOneShot(weapon.gunAudio);
}

void BotWeaponManager::DisableEffects() {
  if (selectedWeaponNumber < 0 || !selectedWeapon().fires() || !selectedWeapon().effects) return;
  selectedWeapon().effects->LightOff();
}

// The line calls ask for effects but not whether the weapon fires, so one without effects passes
// through them untouched.
void BotWeaponManager::SetGunLine(int index, Vec3 endPoint) {
  if (selectedWeaponNumber >= 0 && selectedWeapon().effects) selectedWeapon().effects->PlaceLine(index, endPoint);
}

void BotWeaponManager::EnableGunLines() {
  if (selectedWeaponNumber >= 0 && selectedWeapon().effects) selectedWeapon().effects->ShowLines();
}

void BotWeaponManager::EnableGunLine(int index) {
  if (selectedWeaponNumber >= 0 && selectedWeapon().effects) selectedWeapon().effects->ShowLine(index);
}

void BotWeaponManager::PlaySound() { voice->PlayOneShot(selectedWeapon().gunAudio); }

void BotWeaponManager::DisableGunLine() {
  if (selectedWeaponNumber >= 0 && selectedWeapon().effects) selectedWeapon().effects->HideLines();
}

int BotWeaponManager::GetNumberOfGunLines() const {
  // Without a weapon or effects the answer is 1 rather than 0, so a caller that counts lines still
  // gets one.
  return selectedWeaponNumber >= 0 && selectedWeapon().effects ? selectedWeapon().effects->rayCount() : 1;
}

}  // namespace rb
