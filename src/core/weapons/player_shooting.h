#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/controls/swipe_buttons.h"
#include "core/weapons/ammo_label.h"
#include "core/weapons/weapon_table.h"
#include "platform/data/assets.h"
#include "platform/math/color.h"
#include "platform/scene/scenes.h"

namespace rb {

class AnimationClip;
class Animator;
class AudioClip;
class AudioSource;
class Crosshair;
class Particles;
class PlayerMovement;
class WeaponEffects;
struct RayHit;

// One set of the clips that take the place of the figure's idle and shooting motions.
struct Weapon {
  static void Describe(Schema<Weapon>& type);

  Asset<AnimationClip> IdleClip(int number) const;
  Asset<AnimationClip> ShootingClip(int number) const;

  Asset<AnimationClip> clip_idle_default, clip_idle_assaultrifle, clip_idle_minigun;
  Asset<AnimationClip> clip_melee, clip_tmpsmg, clip_revolver, clip_shotgun, clip_assaultrifle, clip_rpg, clip_minigun,
      clip_granade;
};

// The weapon in the player's hand, and the ammunition of all ten. It sits on a child of the player, at the muzzle, and
// fires straight ahead. Weapons go by the numbers of weapon_table.h.
class PlayerShooting : public Component {
 public:
  static void Describe(Schema<PlayerShooting>& type);
  static inline Ref<PlayerShooting> Instance;

  static inline bool isPipe = false;
  static inline bool isFlamethrower = false;
  static inline bool isGranade = false;
  static inline bool isWatergun = false;
  static inline bool isAcidgun = false;

  // Arms the weapon. The water gun's number arms the acid gun once that is found.
  void Select(int number);
  void Select_Pipe() { Select(weapons::kPipe); }
  void Select_TMPSMG() { Select(weapons::kSubmachineGun); }
  void Select_Revolver() { Select(weapons::kRevolver); }
  void Select_Shotgun() { Select(weapons::kShotgun); }
  void Select_AssaultRifle() { Select(weapons::kAssaultRifle); }
  void Select_RPG() { Select(weapons::kRocketLauncher); }
  void Select_Minigun() { Select(weapons::kMinigun); }
  void Select_Flamethrower() { Select(weapons::kFlamethrower); }
  void Select_Granade() { Select(weapons::kGrenade); }
  void Select_Watergun() { Select(weapons::kWaterGun); }
  void Set_Pipe_Speed();

  // weapons::kNone until one is armed.
  int armed() const { return armed_; }
  // With the match's and the remote values applied.
  float damageOf(int number) const;
  // How far from the player's middle the armed weapon reaches.
  float reach() const;

  // Ammunition (player_shooting_ammo.cpp). Shots are counted in memory, between saves.
  int ammo(int number) const { return ammo_.at(number); }
  // Adds one pack and saves; gives the shots that fitted.
  int TopUp(int number) { return AddAmmo(number, weapons::Of(number).topUp); }
  int Ammo_TMPSMG_Update() { return TopUp(weapons::kSubmachineGun); }
  int Ammo_Revolver_Update() { return TopUp(weapons::kRevolver); }
  int Ammo_Shotgun_Update() { return TopUp(weapons::kShotgun); }
  int Ammo_AssaultRifle_Update() { return TopUp(weapons::kAssaultRifle); }
  int Ammo_RPG_Update() { return TopUp(weapons::kRocketLauncher); }
  int Ammo_Minigun_Update() { return TopUp(weapons::kMinigun); }
  int Ammo_Flamethrower_Update() { return TopUp(weapons::kFlamethrower); }
  int Ammo_Granade_Update() { return TopUp(weapons::kGrenade); }
  int Ammo_Acidgun_Update() { return TopUp(weapons::kAcidGun); }
  // Fills the weapon and saves.
  void Fill(int number) { AddAmmo(number, weapons::Of(number).ammoMax); }
  void Ammo_TMPSMG_Update_New_Weapon() { Fill(weapons::kSubmachineGun); }
  void Ammo_Revolver_Update_New_Weapon() { Fill(weapons::kRevolver); }
  void Ammo_Shotgun_Update_New_Weapon() { Fill(weapons::kShotgun); }
  void Ammo_AssaultRifle_Update_New_Weapon() { Fill(weapons::kAssaultRifle); }
  void Ammo_RPG_Update_New_Weapon() { Fill(weapons::kRocketLauncher); }
  void Ammo_Minigun_Update_New_Weapon() { Fill(weapons::kMinigun); }
  void Ammo_Flamethrower_Update_New_Weapon() { Fill(weapons::kFlamethrower); }
  void Ammo_Granade_Update_New_Weapon() { Fill(weapons::kGrenade); }
  void Ammo_Counter();
  void SaveAmmoStats();

  // The HUD's ammunition label, which the cars' guns borrow.
  void AmmoLabelMain_Enable() { ammoLabel.SetShown(true); }
  void AmmoLabelMain_Disable() { ammoLabel.SetShown(false); }
  void AmmoLabelChecker() { ammoLabel.SetShown(!isPipe && !isWatergun); }
  void AmmoLabelMain_MoveForCar() { ammoLabel.MoveForCar(true); }
  void AmmoLabelMain_MoveForPlayer() { ammoLabel.MoveForCar(false); }
  void Check_Bullet_Ico();
  void Check_Car_Ico_Bullet() { ammoLabel.ShowIcon(AmmoLabel::Icon::kBullet); }
  void Check_Car_Ico_Rocket() { ammoLabel.ShowIcon(AmmoLabel::Icon::kRocket); }
  void ShowAmmoCount(int count) { ammoLabel.ShowCount(count); }

  // Firing (player_shooting_fire.cpp). The pipe, the rocket and the grenade act on events of their animations.
  void Melee_OneHand();
  void Event_RPG();
  void Spawn_Granade();
  void DisableEffects();
  void SetShootingAnimationsOff();
  void GunLight_Off();
  void Disable_Crosshair();
  // Damage to a building by hand: to the one that a ray last met, or to the one given.
  void Building_Destroy();
  void Building_Destroy_Granade(Ref<Object> other);

  int ammoCurrent = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  void SetFlags();
  void Choose_CrosshairStyle();
  void CheckAmmoOnStart();
  void LoadAmmo(const weapons::Spec& weapon);
  int AddAmmo(int number, int shots);

  bool sprays() const { return isFlamethrower || isWatergun || isAcidgun; }
  bool outOfAmmo() const { return ammoCurrent <= 0 && !isWatergun && !isPipe; }
  float range() const;
  Ref<WeaponEffects> effects() const { return weaponEffects[armed_]; }
  Object& attacker() const { return *object().parent(); }

  void StepCrosshair();
  void StepShootingAnimation();
  void StepTrigger();
  void Enable_Crosshair();
  void ShowShot();
  void Shoot();
  Vec3 Scatter(Vec3 direction, int ray, int rayCount) const;
  std::optional<RayHit> Cast(Vec3 direction, LayerMask mask);
  // True when it was something that shots affect.
  bool Hit(const RayHit& hit);
  bool HurtActor(const RayHit& hit, float push);
  bool HurtVehicle(const Object& target);

  std::vector<Weapon> weapons;
  std::array<Ref<WeaponEffects>, weapons::kAcidGun + 1> weaponEffects;  // by weapon number; guns only
  AmmoLabel ammoLabel;
  SwipeButtons swipeButtons;
  Ref<Crosshair> crosshair;
  Color acidFocusColor;
  Color focusColor;
  Ref<Animator> animatorMinigun;
  Ref<Particles> impactParticles;  // where a bullet meets scenery
  Ref<Object> handTransform;
  Ref<Object> granadeHandPos;
  Prefab granadeTemplate;
  Prefab explosionTemplate;
  Prefab cannonFlashTemplate;
  Asset<AudioClip> gunClip_pipe_hit;
  Asset<AudioClip> gunClip_pipe_woosh;
  Asset<AudioClip> gunClip_empty;

  Ref<PlayerMovement> playerMovement;
  Ref<Animator> anim;
  Ref<AudioSource> gunAudio;
  LayerMask shootableMask;  // what stops a bullet
  LayerMask hitMask;        // what the pipe and the rocket's blast can hurt

  int armed_ = weapons::kNone;
  int weaponIndex = 0;  // of the clip set in use
  std::array<int, weapons::kAcidGun + 1> ammo_{};
  float damagePerShot = 0;
  float timer = 0;  // seconds since the last shot
  bool isCrossActive = false;
  Ref<Object> lastHit;

  // A swing of the pipe that has begun runs on to its hit.
  bool attackFinished = true;
  bool shootingDisabledDuringAttack = false;
  bool restartMeleeAttack = false;
};

}  // namespace rb
