#pragma once

#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/data/assets.h"
#include "platform/scene/component.h"

namespace rb {

class Animator;
class AudioClip;
class AudioSource;
class WeaponEffects;

// One weapon of a bot. Nothing has a default: the scene gives every value. "Melee", "Grenade", "Shotgun", "Bazooka"
// and "Flamethrower" fight in ways of their own; any other name is a plain gun. The name is also the kind of damage.
struct WeaponConfig {
  static void Describe(Schema<WeaponConfig>& type);

  bool isMelee() const { return name == "Melee"; }
  bool isGrenade() const { return name == "Grenade"; }
  // Those two have no flash, light or shot line.
  bool fires() const { return !isMelee() && !isGrenade(); }

  std::string name;
  Ref<Object> weaponObject;
  Ref<Object> accessoryWeaponObject;
  Asset<AnimationClip> animationClip;      // shooting
  Asset<AnimationClip> animationClipIdle;  // holding
  float animationSpeed = 0;
  float damagePerShot = 0;
  float timeBetweenBullets = 0;         // seconds
  float range = 0;                      // also how far the bot looks for a target
  float minShootHitProbability = 0;     // at full range
  float maxShootHitProbability = 0;     // point blank
  float effectsDisplayTime = 0;         // of the time between bullets, for the flash and the lines
  float jumpTriggerTimerThreshold = 0;  // seconds in reach without a shot before the bot hops
  Ref<Object> gunEndTransform;          // the muzzle; shots leave along its forward
  Ref<WeaponEffects> effects;           // particles, light and shot lines at the muzzle, when it has them
  Asset<AudioClip> gunAudio;
};

// The weapons a bot carries, one in its hands at a time, chosen at random and maybe changed once a minute or so.
class BotWeaponManager : public Component {
 public:
  static void Describe(Schema<BotWeaponManager>& type);
  static constexpr std::string_view kShootingSlot = "Character_SubMachineGun_FullAuto_Shoot";
  static constexpr std::string_view kIdleSlot = "Idle";

  bool isMelee() const { return selectedWeapon().isMelee(); }
  const WeaponConfig& selectedWeapon() const { return weapons.at(std::max(selectedWeaponNumber, 0)); }
  int selectedNumber() const { return selectedWeaponNumber; }

  void SelectWeapon(int weaponNumber);
  void SelectRandomWeapon();
  void EnableEffects();
  void DisableEffects();
  // Of the weapon in hand, a blow's swish too.
  void PlaySound();
  void EnableGunLines();
  void EnableGunLine(int index);
  void DisableGunLine();
  // Aims a shot line; it shows only when the lines are switched on.
  void SetGunLine(int index, Vec3 endPoint);
  int GetNumberOfGunLines() const;
  void ScaleWeaponsHitProbablility(float factor);
  void ScaleWeaponsDamage(float factor);

  std::vector<WeaponConfig> weapons;
  float weaponChangeProbability = 0.5f;
  float weaponChangeDelay = 60;          // seconds
  float weaponChangeDelayVariance = 50;  // seconds either way

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  Sequence ChangeWeapon();
  std::string selectedName() const { return selectedWeaponNumber < 0 ? "" : selectedWeapon().name; }

  Ref<Animator> anim;
  Ref<AudioSource> voice;
  int selectedWeaponNumber = -1;
  SequenceRef pendingChange;
};

}  // namespace rb
