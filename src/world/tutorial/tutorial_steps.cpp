#include "world/tutorial/tutorial_steps.h"

#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/tags.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "services/analytics/city_analytics.h"
#include "world/sound/music_manager.h"
#include "world/tutorial/tutorial_manager.h"

namespace rb {
namespace {

constexpr float kSpinSpeed = 75;  // degrees per second
constexpr float kFirstCoinDelay = 1.8f;

mapManager& Hub() { return *mapManager::Instance; }
bool InMatch() { return Hub().isMultiplayerGamplay; }
tutorialManager& Tutorial() { return *tutorialManager::Instance; }

}  // namespace

void PointerListener::Describe(Schema<PointerListener>& type) {
  type.Field("tutorialMove", &PointerListener::tutorialMove)
      .Field("tutorialRotate", &PointerListener::tutorialRotate)
      .Field("moveStickName", &PointerListener::moveStickName);
}

bool PointerListener::IsMoveStick() const { return name() == moveStickName; }

void PointerListener::OnPointerDown(const Pointer& /*pointer*/) {
  const bool match = InMatch();
  if (match ? Prefs::Has("Multiplayer_Tutorial_Passed") || Prefs::Has("Tutorial_Passed")
            : Prefs::Has("Tutorial_Passed") || Prefs::Has("Tutorial_Skipped") || !Prefs::Has("Plane_Crash_Done")) {
    return;
  }
  if (IsMoveStick()) {
    if (Prefs::Has(match ? "Multiplayer_Tutorial_Move_Img" : "Tutorial_Move_Img")) return;
    for (const Ref<Object>& hint : tutorialMove) hint->Hide();
    Tutorial().MoveStickPressed();
  } else {
    // Looking counts only once he has walked.
    if (!Prefs::Has(match ? "Multiplayer_Tutorial_Move_Img" : "Tutorial_Move_Img")) return;
    if (Prefs::Has(match ? "Multiplayer_Tutorial_Shoot_Img" : "Tutorial_Rotate_Img")) return;
    for (const Ref<Object>& hint : tutorialRotate) hint->Hide();
    Tutorial().LookStickPressed();
  }
  SetEnabled(false);
}

void triggerPickupPipe::Describe(Schema<triggerPickupPipe>& type) {
  type.Field("objDestroy", &triggerPickupPipe::objDestroy);
}

void triggerPickupPipe::OnStart() {
  if (Prefs::Has("Pipe_Found") || InMatch()) Destroy(*objDestroy);
}

void triggerPickupPipe::OnFrame() { objDestroy->Rotate(kUp, kSpinSpeed * Time::delta()); }

void triggerPickupPipe::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kPlayer) || std::exchange(doOnce, true)) return;
  Prefs::SetString("Pipe_Found", "pifo");
  Tutorial().PipeFound();
  Hub().sounds->Audio_PipeFound();
  Hub().analytics->_Firebase_tutorial_pipe_found();
  Destroy(*objDestroy);
}

void triggerTutorialZombie::Describe(Schema<triggerTutorialZombie>& type) {
  type.Field("objDestroy", &triggerTutorialZombie::objDestroy);
}

bool triggerTutorialZombie::TutorialRunning() const {
  return !Prefs::Has(InMatch() ? "Multiplayer_Tutorial_Passed" : "Tutorial_Passed");
}

void triggerTutorialZombie::OnStart() {
  if (!TutorialRunning()) Destroy(*objDestroy);
}

void triggerTutorialZombie::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kPlayer) || !TutorialRunning()) return;
  if (name() == "TriggerZombie") {
    if (std::exchange(doOnce, true)) return;
    Tutorial().Tutorial_ActivateZombie();
    Tutorial().Tutorial_Prevent_Off();
    Hub().analytics->_Firebase_tutorial_zombie_activate();
  } else if (!std::exchange(doOnce2, true)) {
    Tutorial().Tutorial_Zombie_ShootUI_Again();
  }
}

void triggerTutorialZombie::OnDestroy() {
  // Leaving the scene takes the zombie with it, but nobody killed him.
  if (Scenes::destroyReason() != DestroyReason::kDestroyed || !mapManager::Instance || !tutorialManager::Instance) {
    return;
  }
  if (Prefs::Has("Tutorial_Passed") || Prefs::Has("Tutorial_Skipped") || InMatch()) return;
  Tutorial().StartWeaponSelectHint();
  Hub().analytics->_Firebase_tutorial_zombie_killed();
}

void triggerTutorialSurvivor::Describe(Schema<triggerTutorialSurvivor>& type) {
  type.Field("objDestroy", &triggerTutorialSurvivor::objDestroy)
      .Optional("survivorAnimator", &triggerTutorialSurvivor::survivorAnimator)
      .Optional("asorSurvivor", &triggerTutorialSurvivor::asorSurvivor)
      .Field("deathSurvivor", &triggerTutorialSurvivor::deathSurvivor)
      .Operation("Die", &triggerTutorialSurvivor::Die);
}

void triggerTutorialSurvivor::OnStart() {
  if (Prefs::Has("Tutorial_Passed") || InMatch()) Destroy(*objDestroy);
}

void triggerTutorialSurvivor::OnTriggerExit(Collider& other) {
  if (other.HasTag(tags::kPlayer)) lastFrame = Time::frame();
}

void triggerTutorialSurvivor::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kPlayer) || Time::frame() == lastFrame || Prefs::Has("Tutorial_Passed")) return;
  if (name() == "TriggerSurvivor") {
    if (!std::exchange(doOnce, true)) Tutorial().Tutorial_ActivateSurvivor();
  } else if (!std::exchange(doOnce2, true)) {
    Hub().dialogs->Dialog_Survivor();
    musicManager::Instance->Audio_Music_SurvivorTutorial();
    Hub().analytics->_Firebase_tutorial_survivor_dialog();
  }
}

void triggerTutorialSurvivor::Die() {
  if (survivorAnimator) survivorAnimator->SetTrigger("survivorDeath");
  if (asorSurvivor) asorSurvivor->PlayOneShot(deathSurvivor);
}

void tutAnimWeaponEvent::Describe(Schema<tutAnimWeaponEvent>& type) {
  type.Operation("Tutorial_Weapon_End_Anim_Event", &tutAnimWeaponEvent::Tutorial_Weapon_End_Anim_Event)
      .Operation("Tutorial_Car_End_Anim_Event", &tutAnimWeaponEvent::Tutorial_Car_End_Anim_Event);
}

void tutAnimWeaponEvent::Tutorial_Weapon_End_Anim_Event() { Hub().hud->Animator_Weaponselect_Disable(); }
void tutAnimWeaponEvent::Tutorial_Car_End_Anim_Event() { Hub().hud->Animator_Carselect_Disable(); }

void tutorial_zombie_popup::Describe(Schema<tutorial_zombie_popup>& type) { (void)type; }

void tutorial_zombie_popup::OnEnable() {
  if (Prefs::Has("Tutorial_Passed") || Prefs::Has("Tutorial_Skipped") || InMatch()) return;
  CallAfter("FirstCoin", kFirstCoinDelay, [] {
    // A skip in the meantime has put the lesson away.
    if (!Prefs::Has("Tutorial_Skipped")) mapManager::Instance->dialogs->Dialog_FirstCoin();
  });
}

void WordsAfterSkip::Describe(Schema<WordsAfterSkip>& type) { type.Field("skipped", &WordsAfterSkip::skipped); }

void WordsAfterSkip::OnCreate() { told_ = object().Get<Text>()->text(); }

// Asked at each showing, since the skip comes while the scene lives.
void WordsAfterSkip::OnEnable() { object().Get<Text>()->SetText(Prefs::Has("Tutorial_Skipped") ? skipped : told_); }

}  // namespace rb
