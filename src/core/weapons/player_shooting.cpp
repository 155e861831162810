/*
 * Arms the player's weapon and derives from its number what depends on it. Select settles the
 * number, stores it in armed_, and then sets the static flags, damage, count of shots, crosshair,
 * clips and label, and reports the choice to analytics. OnCreate has to run first, since it finds
 * the animator that Select writes to. The flags are static, so other code can read them without
 * the instance, but they are only as fresh as the last SetFlags.
 */
#include "core/weapons/player_shooting.h"

#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/player/player_movement.h"
#include "core/prefs/saved_values.h"
#include "core/weapons/weapon_effects.h"
#include "garage/weapons/weapons_selector.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/crosshair.h"
#include "services/analytics/city_analytics.h"

namespace rb {
namespace {

// The clips of the figure's state machine that each weapon replaces.
constexpr std::string_view kIdleClip = "Idle";
constexpr std::string_view kShootingClip = "Character_SubMachineGun_FullAuto_Shoot";

constexpr float kPipeSwingSpeed = 1.3f;

}  // namespace

void Weapon::Describe(Schema<Weapon>& type) {
  type.Field("clip_idle_default", &Weapon::clip_idle_default)
      .Field("clip_idle_assaultrifle", &Weapon::clip_idle_assaultrifle)
      .Field("clip_idle_minigun", &Weapon::clip_idle_minigun)
      .Field("clip_melee", &Weapon::clip_melee)
      .Field("clip_tmpsmg", &Weapon::clip_tmpsmg)
      .Field("clip_revolver", &Weapon::clip_revolver)
      .Field("clip_shotgun", &Weapon::clip_shotgun)
      .Field("clip_assaultrifle", &Weapon::clip_assaultrifle)
      .Field("clip_rpg", &Weapon::clip_rpg)
      .Field("clip_minigun", &Weapon::clip_minigun)
      .Field("clip_granade", &Weapon::clip_granade);
}

Asset<AnimationClip> Weapon::IdleClip(int number) const {
  if (number == weapons::kAssaultRifle) return clip_idle_assaultrifle;
  return number == weapons::kMinigun ? clip_idle_minigun : clip_idle_default;
}

// Weapons without a case of their own, the submachine gun and the flamethrower among them, share
// clip_tmpsmg.
Asset<AnimationClip> Weapon::ShootingClip(int number) const {
  switch (number) {
    case weapons::kPipe:
      return clip_melee;
    case weapons::kRevolver:
      return clip_revolver;
    case weapons::kShotgun:
      return clip_shotgun;
    case weapons::kAssaultRifle:
      return clip_assaultrifle;
    case weapons::kRocketLauncher:
      return clip_rpg;
    case weapons::kMinigun:
      return clip_minigun;
    case weapons::kGrenade:
      return clip_granade;
    default:
      return clip_tmpsmg;
  }
}

void PlayerShooting::Describe(Schema<PlayerShooting>& type) {
  type.Field("weapons", &PlayerShooting::weapons)
      .Field("weaponEffects", &PlayerShooting::weaponEffects)
      .Field("ammoLabel", &PlayerShooting::ammoLabel)
      .Field("swipeButtons", &PlayerShooting::swipeButtons)
      .Field("crosshair", &PlayerShooting::crosshair)
      .Field("focusColor", &PlayerShooting::focusColor)
      .Field("acidFocusColor", &PlayerShooting::acidFocusColor)
      .Field("animatorMinigun", &PlayerShooting::animatorMinigun)
      .Field("impactParticles", &PlayerShooting::impactParticles)
      .Field("handTransform", &PlayerShooting::handTransform)
      .Field("granadeHandPos", &PlayerShooting::granadeHandPos)
      .Field("granadeTemplate", &PlayerShooting::granadeTemplate)
      .Field("explosionTemplate", &PlayerShooting::explosionTemplate)
      .Field("cannonFlashTemplate", &PlayerShooting::cannonFlashTemplate)
      .Field("gunClip_pipe_hit", &PlayerShooting::gunClip_pipe_hit)
      .Field("gunClip_pipe_woosh", &PlayerShooting::gunClip_pipe_woosh)
      .Field("gunClip_empty", &PlayerShooting::gunClip_empty)
      .Shown("armed", &PlayerShooting::armed)
      .Shown("ammoCurrent", &PlayerShooting::ammoCurrent)
      .Shown("damagePerShot", &PlayerShooting::damagePerShot)
      .Shown("isCrossActive", &PlayerShooting::isCrossActive)
      .Static("isPipe", isPipe)
      .Static("isFlamethrower", isFlamethrower)
      .Static("isGranade", isGranade)
      .Static("isWatergun", isWatergun)
      .Static("isAcidgun", isAcidgun)
      .Operation("Select", &PlayerShooting::Select)
      .Operation("Fill", &PlayerShooting::Fill)
      .Operation("Building_Destroy", &PlayerShooting::Building_Destroy)
      .Operation("Building_Destroy_Granade", &PlayerShooting::Building_Destroy_Granade);
}

void PlayerShooting::OnCreate() {
  Instance = this;
  playerMovement = object().GetInParents<PlayerMovement>();
  anim = attacker().Get<Animator>();
  gunAudio = Get<AudioSource>();
  // A new component has armed_ at kNone, so this drops the flags of the weapon held in the scene
  // before.
  SetFlags();  // they outlive the scene
  CheckAmmoOnStart();
  // Has to come before the label is moved for a car: a place read from a shifted label would count
  // as the place on foot, and the next drive would shift it further.
  ammoLabel.RememberPlace();
  swipeButtons.RememberPlaces();

  // This mask lists what a bullet passes through; the next one lists what can be hurt.
  shootableMask = LayerMask::Except({layers::kHideInMap, layers::kTransparentFx, layers::kPickup});
  hitMask =
      LayerMask::Of({layers::kShootable, layers::kShootableBuilding, layers::kZombieVehicle, layers::kPlayerShootable});
  // In co-op the bots' layer stays out, so the pipe and the rocket's blast pass over them.
  if (!mapManager::Instance->isMultiplayerCoOp) hitMask = hitMask | LayerMask::Of({layers::kBot});
}

void PlayerShooting::OnStart() { weaponsSelector::Instance->isLoadedAnim = true; }

// Shots are counted in memory, so those fired since the last save would be lost with the scene.
void PlayerShooting::OnDestroy() { SaveAmmoStats(); }

// Starts from the table's damage for a match or for ordinary play. Two cases then go through a
// remote value: the submachine gun in a match, and the pipe outside one.
float PlayerShooting::damageOf(int number) const {
  const weapons::Spec& weapon = weapons::Of(number);
  const bool match = mapManager::Instance->isMultiplayerGamplay;
  const float listed = match ? weapon.damagePerShotInMatch : weapon.damagePerShot;
  const auto remote = [listed](const char* key) {
    // The listed damage is handed over as a whole number, so a fraction is cut off: 12.5 would go
    // in as 12.
    return static_cast<float>(MirrorNumber(key, static_cast<int>(listed)));
  };
  if (match && number == weapons::kSubmachineGun) return remote("RCONF_MULTIPLAYER_UZI_DPS");
  if (!match && number == weapons::kPipe) return remote("RCONF_PIPE_DAMAGE");
  return listed;
}

float PlayerShooting::range() const { return armed_ == weapons::kNone ? 0 : weapons::Of(armed_).range; }

float PlayerShooting::reach() const { return object().localPosition().z + range(); }

void PlayerShooting::Select(int number) {
  // From here on only weapon.number counts, as it may differ from the number asked for.
  const weapons::Spec& weapon =
      weapons::Of(number == weapons::kWaterGun && Prefs::Has("AcidGun") ? weapons::kAcidGun : number);
  // Tests the old weapon, so it must come before armed_ changes; otherwise the minigun's animator
  // would keep its shooting flag after the switch.
  if (armed_ == weapons::kMinigun) animatorMinigun->SetBool("IsShootingMinigun", false);
  armed_ = weapon.number;
  SetFlags();
  damagePerShot = damageOf(armed_);
  // An unfinished swing of the previous weapon must not carry over to this one.
  attackFinished = true;
  // Not from the store, which is written only now and then: a reward that arms him again would hand back what he fired.
  ammoCurrent = ammo_[armed_];
  Choose_CrosshairStyle();

  if (!weapons.empty()) {
    // Each selection moves on to the next clip set, even when the same weapon is armed again: with
    // three sets the index runs 1, 2, 0. The check for an empty list also keeps the remainder from
    // dividing by zero.
    weaponIndex = (weaponIndex + 1) % static_cast<int>(weapons.size());
    anim->Override(kShootingClip, weapons[weaponIndex].ShootingClip(armed_));
    anim->Override(kIdleClip, weapons[weaponIndex].IdleClip(armed_));
  }
  // Resets the speed a pipe may have left behind. Set_Pipe_Speed must follow, or the pipe would
  // swing at 1 and not at 1.3.
  anim->SetFloat("shootSpeed", 1);
  Set_Pipe_Speed();

  // The label goes by the flags, so it can be set only after SetFlags.
  AmmoLabelChecker();
  Check_Bullet_Ico();
  CityAnalytics& analytics = *mapManager::Instance->analytics;
  // The acid gun and the water gun have events of their own; the rest share one that takes the
  // number.
  if (isAcidgun) {
    analytics._Firebase_Weapon10acid_Selected();
  } else if (isWatergun) {
    analytics._Firebase_Weapon10water_Selected();
  } else {
    analytics._Firebase_Weapon_Selected(armed_);
  }
}

// Call after every change to armed_. Each flag compares it with a different weapon, so arming one
// clears the others.
void PlayerShooting::SetFlags() {
  isPipe = armed_ == weapons::kPipe;
  isFlamethrower = armed_ == weapons::kFlamethrower;
  isGranade = armed_ == weapons::kGrenade;
  isWatergun = armed_ == weapons::kWaterGun;
  isAcidgun = armed_ == weapons::kAcidGun;
}

void PlayerShooting::Set_Pipe_Speed() {
  // Leaves the speed alone for other weapons, which keep the one already set.
  if (isPipe) anim->SetFloat("shootSpeed", kPipeSwingSpeed);
}

void PlayerShooting::Choose_CrosshairStyle() {
  const int style = weapons::Of(armed_).crosshairStyle;
  // A negative style in the table means that the weapon has no crosshair.
  if (style < 0) {
    Disable_Crosshair();
  } else {
    crosshair->SetStyle(style);
  }
}

}  // namespace rb
