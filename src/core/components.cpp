/*
 * Enters the core component classes in a Registry, each under a text name. GameRegistry calls
 * RegisterCore once while it builds the game's registry, which is const from then on, so a core
 * type has to be added here to be part of it. A new component needs its header included above and
 * one Add line below.
 */
#include "core/components.h"

#include "core/controls/slider_speed_rotate_joy.h"
#include "core/controls/swipe_manager.h"
#include "core/controls/switch_joystick_mode.h"
#include "core/damage/base_health.h"
#include "core/hazards/c4_controller.h"
#include "core/hazards/fall_respawner.h"
#include "core/hazards/radiation_canceler.h"
#include "core/hazards/radiation_damage.h"
#include "core/hub/continue_slider_script.h"
#include "core/hub/hub_controls.h"
#include "core/hub/hub_death.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_offers.h"
#include "core/hub/hub_panels.h"
#include "core/hub/hub_pause.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/hub_tutorial_question.h"
#include "core/hub/image_fade.h"
#include "core/hub/map_manager.h"
#include "core/navigator/return_button.h"
#include "core/pickups/pickup_generator.h"
#include "core/pickups/trigger_pickup_ammo.h"
#include "core/pickups/trigger_pickup_health.h"
#include "core/pickups/trigger_pickup_money.h"
#include "core/player/player_health.h"
#include "core/player/player_movement.h"
#include "core/score/score_label.h"
#include "core/score/score_manager.h"
#include "core/score/update_indicator.h"
#include "core/startup/splash_screen.h"
#include "core/startup/startup_tasks.h"
#include "core/tools/camera_follow.h"
#include "core/tools/scene_tools.h"
#include "core/weapons/player_shooting.h"
#include "core/weapons/throw_granade.h"
#include "core/weapons/weapon_effects.h"
#include "platform/scene/registry.h"

namespace rb {

// Each string repeats its class name exactly, odd capitals and underscores included. The two are
// separate, so renaming a class leaves the registered name as it was until the string is changed
// as well.
void RegisterCore(Registry& registry) {
  registry.Add<radiationCanceler>("radiationCanceler");
  registry.Add<continueSliderScript>("continueSliderScript");
  registry.Add<HubControls>("HubControls");
  registry.Add<HubDeath>("HubDeath");
  registry.Add<HubDialogs>("HubDialogs");
  registry.Add<HubHud>("HubHud");
  registry.Add<HubOffers>("HubOffers");
  registry.Add<HubPanels>("HubPanels");
  registry.Add<HubPause>("HubPause");
  registry.Add<HubSounds>("HubSounds");
  registry.Add<HubTutorialQuestion>("HubTutorialQuestion");
  registry.Add<ImageFade>("ImageFade");
  registry.Add<ScoreLabel>("ScoreLabel");
  registry.Add<mapManager>("mapManager");
  registry.Add<returnButton>("returnButton");
  registry.Add<PickupGenerator>("PickupGenerator");
  registry.Add<PlayerMovement>("PlayerMovement");
  registry.Add<ScoreManager>("ScoreManager");
  registry.Add<UpdateIndicator>("UpdateIndicator");
  registry.Add<splash_screen>("splash_screen");
  registry.Add<PlayerShooting>("PlayerShooting");
  registry.Add<sliderSpeedRotateJoy>("sliderSpeedRotateJoy");
  // SwipeButtons, from the same folder, has no entry because it is a plain class and not a
  // Component.
  registry.Add<SwipeManager>("SwipeManager");
  registry.Add<SwitchJoystickMode>("SwitchJoystickMode");
  // BaseHealth, on the next line, names this type as its base in its own Describe, and AttackTools
  // looks victims up as Health.
  registry.Add<Health>("Health");
  registry.Add<BaseHealth>("BaseHealth");
  registry.Add<c4Controller>("c4Controller");
  // Not the Respawner that BaseHealth hands revived objects to: the two names differ only in the
  // case of the first letter.
  registry.Add<respawner>("respawner");
  registry.Add<radiationDamage>("radiationDamage");
  registry.Add<triggerPickupAmmo>("triggerPickupAmmo");
  registry.Add<triggerPickupHealth>("triggerPickupHealth");
  registry.Add<triggerPickupMoney>("triggerPickupMoney");
  registry.Add<PlayerHealth>("PlayerHealth");
  registry.Add<GameOverManager>("GameOverManager");
  registry.Add<GameLauncherCounter>("GameLauncherCounter");
  registry.Add<memoryCheck>("memoryCheck");
  registry.Add<checkVer>("checkVer");
  registry.Add<CameraFollow>("CameraFollow");
  registry.Add<SmoothCameraFollow>("SmoothCameraFollow");
  registry.Add<Animations>("Animations");
  registry.Add<ragdollDisable>("ragdollDisable");
  registry.Add<overlapChecker>("overlapChecker");
  registry.Add<playerPosition>("playerPosition");
  // AttackTools::SetOff looks for this type on a grenade before it tries EnemyThrowGranade.
  registry.Add<throwGranade>("throwGranade");
  registry.Add<WeaponEffects>("WeaponEffects");
}

}  // namespace rb
