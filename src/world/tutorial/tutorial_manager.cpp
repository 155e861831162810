#include "world/tutorial/tutorial_manager.h"

#include "core/hub/hub_controls.h"
#include "core/hub/hub_dialogs.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/weapons/player_shooting.h"
#include "core/weapons/weapon_table.h"
#include "garage/weapons/weapons_selector.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "platform/base/log.h"
#include "platform/scene/scenes.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/joystick.h"
#include "services/analytics/city_analytics.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/sound/music_manager.h"
#include "world/tutorial/tutorial_steps.h"

namespace rb {
namespace {

constexpr float kSkipButtonDelay = 2;  // seconds
constexpr float kSwipeRotateDelay = 1.75f;
constexpr float kJumpHintDelay = 1;
constexpr float kJumpHintSeconds = 3;
constexpr float kShootHintSeconds = 2;
constexpr float kWeaponHintDelay = 1;
constexpr float kWeaponHintReminder = 8;
constexpr float kCarSelectDelay = 1;
constexpr int kNoWeaponInHand = 0;

mapManager& Hub() { return *mapManager::Instance; }

// The keys that leave the City tutorial behind, short of passing it.
void WriteCityStepKeys() {
  Prefs::SetString("Tutorial_CarSelect", "tutcarsel");
  Prefs::SetString("Tutorial_Move_Img", "tumov");
  Prefs::SetString("Tutorial_Rotate_Img", "turot");
  Prefs::SetString("Pipe_Found", "pifo");
}

// A tutorial left after the intro is not forced on him twice.
void PassCityTutorialQuietly() {
  WriteCityStepKeys();
  Prefs::SetString("Tutorial_Passed", "tutpass");
}

void RefreshWeapons() {
  weaponsSelector& weapons = *weaponsSelector::Instance;
  weapons.CheckActiveWeapon_Fast();
  weapons.leftRightButtonHandler();
  weapons.CheckActive_Img();
}

void SetShown(const Ref<Object>& part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace

void tutorialManager::Describe(Schema<tutorialManager>& type) {
  type.Field("UI_move", &tutorialManager::UI_move)
      .Field("UI_rotate", &tutorialManager::UI_rotate)
      .Field("UI_jump", &tutorialManager::UI_jump)
      .Field("UI_swipe_move", &tutorialManager::UI_swipe_move)
      .Field("UI_swipe_rotate", &tutorialManager::UI_swipe_rotate)
      .Field("UI_swipe_jump", &tutorialManager::UI_swipe_jump)
      .Field("UI_shoot", &tutorialManager::UI_shoot)
      .Field("UI_shoot_match", &tutorialManager::UI_shoot_match)
      .Field("UI_gun_select", &tutorialManager::UI_gun_select)
      .Field("UI_map", &tutorialManager::UI_map)
      .Field("UI_entercar", &tutorialManager::UI_entercar)
      .Field("blocker1", &tutorialManager::blocker1)
      .Field("blocker2", &tutorialManager::blocker2)
      .Field("blocker3", &tutorialManager::blocker3)
      .Optional("zombieTutorial", &tutorialManager::zombieTutorial)
      .Field("survivorObj", &tutorialManager::survivorObj)
      .Field("arrowsSurvivor", &tutorialManager::arrowsSurvivor)
      .Field("arrowsCar", &tutorialManager::arrowsCar)
      .Optional("map1", &tutorialManager::map1)
      .Field("skip_button", &tutorialManager::skip_button)
      .Optional("pipeObjSkip", &tutorialManager::pipeObjSkip)
      .Optional("_triggerTutorialSurvivor", &tutorialManager::_triggerTutorialSurvivor)
      .Field("playerTransTut", &tutorialManager::playerTransTut)
      .Field("transportPosTut", &tutorialManager::transportPosTut)
      .Optional("coinForSkipTut", &tutorialManager::coinForSkipTut)
      .Optional("mapForSkipTut", &tutorialManager::mapForSkipTut)
      .Shown("doOnce_shoot", [](const tutorialManager& t) { return t.doOnce_shoot; })
      .Shown("endscript", [](const tutorialManager& t) { return t.endscript; })
      .Operation("Tutorial_Start", &tutorialManager::Tutorial_Start)
      .Operation("Tutorial_Rotate", &tutorialManager::Tutorial_Rotate)
      .Operation("Tutorial_Jump", &tutorialManager::Tutorial_Jump)
      .Operation("PipeFound", &tutorialManager::PipeFound)
      .Operation("Tutorial_ActivateZombie", &tutorialManager::Tutorial_ActivateZombie)
      .Operation("Tutorial_Prevent_Off", &tutorialManager::Tutorial_Prevent_Off)
      .Operation("Tutorial_Zombie_ShootUI_Again", &tutorialManager::Tutorial_Zombie_ShootUI_Again)
      .Operation("GunSelectUI", &tutorialManager::GunSelectUI)
      .Operation("Tutorial_ActivateSurvivor", &tutorialManager::Tutorial_ActivateSurvivor)
      .Operation("Tutorial_EndDiscussionSurvivor", &tutorialManager::Tutorial_EndDiscussionSurvivor)
      .Operation("Tutorial_EnterCar", &tutorialManager::Tutorial_EnterCar)
      .Operation("Tutorial_EnterCarOff", &tutorialManager::Tutorial_EnterCarOff)
      .Operation("Tutorial_EnterCar_Done", &tutorialManager::Tutorial_EnterCar_Done)
      .Operation("Arrow_SafeHouse_Start", &tutorialManager::Arrow_SafeHouse_Start)
      .Operation("Tutorial_Finished", &tutorialManager::Tutorial_Finished)
      .Operation("Tutorial_SelectCar", &tutorialManager::Tutorial_SelectCar)
      .Operation("Tutorial_Map", &tutorialManager::Tutorial_Map)
      .Operation("SkipTutorialButton", &tutorialManager::SkipTutorialButton)
      .Operation("Skip_Tutorial", &tutorialManager::Skip_Tutorial)
      .Operation("SkipTutorial", &tutorialManager::SkipTutorial)
      .Operation("ConfigureUI", &tutorialManager::ConfigureUI)
      .Operation("StartMultiplayerTutorial", &tutorialManager::StartMultiplayerTutorial)
      .Operation("MultiplayerShowShootingUI", &tutorialManager::MultiplayerShowShootingUI)
      .Operation("MultiplayerTutorialWeaponSelect", &tutorialManager::MultiplayerTutorialWeaponSelect)
      .Operation("MultiplayerTutorialFinished", &tutorialManager::MultiplayerTutorialFinished)
      .Operation("FinishMultiplayerTutorialIfNotFinishedYet",
                 &tutorialManager::FinishMultiplayerTutorialIfNotFinishedYet)
      .Operation("SkipMultiplayerTutorial", &tutorialManager::SkipMultiplayerTutorial)
      .Operation("SkipMultiplayerTutorialUI", &tutorialManager::SkipMultiplayerTutorialUI);
}

void tutorialManager::OnCreate() {
  Instance = this;
  if (InMatch() && UI_shoot_match) UI_shoot = UI_shoot_match;
  // He left, or lost the app, after the intro: the tutorial is not forced on him twice. It is passed before anything
  // starts, so that the controls, the pipe and the lane are laid out as for a tutorial that is over.
  if (!InMatch() && Prefs::Has("Plane_Crash_Done") && !Prefs::Has("Tutorial_Passed")) {
    avoidActivator = true;
    PassCityTutorialQuietly();
  }
}

bool tutorialManager::InMatch() const { return Hub().isMultiplayerGamplay; }
bool tutorialManager::SwipeMode() const { return Prefs::GetInt("JoystickMode") == HubControls::kSwipeAiming; }

void tutorialManager::OnStart() {
  if (InMatch()) {
    if (!Prefs::Has("Tutorial_Passed") && !Prefs::Has("Multiplayer_Tutorial_Passed")) {
      Hub().hud->AfterIntro_UI_On();
      // Twice: once for the stick as laid out, once more after the layout has settled.
      for (int i = 0; i < 2; ++i) {
        if (const Ref<Joystick> shoot = Joystick::Find("Shoot")) shoot->Reposition();
      }
      StartMultiplayerTutorial();
    } else if (!Prefs::Has("Multiplayer_Tutorial_Passed")) {
      MarkMultiplayerTutorialPassed();
    }
    if (Prefs::Has("Tutorial_Passed") || Prefs::Has("Multiplayer_Tutorial_Passed")) endscript = true;
    return;
  }
  if (avoidActivator) Skip_Tutorial();
  if (Prefs::Has("Tutorial_Passed")) {
    Hub().hud->Enable_Achievements_UI();
    endscript = true;
  }
}

void tutorialManager::OnFrame() {
  if (endscript) return;
  if (mapManager::isShootingEnabled && !doOnce_shoot) {
    doOnce_shoot = true;
    SetShown(UI_shoot, false);
    endscript = true;
  }
}

void tutorialManager::OnDestroy() {
  // Only a scene that is left behind counts as leaving the tutorial; quitting the app does not.
  if (Scenes::destroyReason() != DestroyReason::kSceneUnload || !mapManager::Instance) return;
  if (InMatch()) {
    if (!Prefs::Has("Multiplayer_Tutorial_Passed")) MarkMultiplayerTutorialPassed();
    return;
  }
  if (Hub().isCityGamplay && Prefs::Has("Plane_Crash_Done") && !Prefs::Has("Tutorial_Passed")) {
    PassCityTutorialQuietly();
  }
}

// The City tutorial.

void tutorialManager::Tutorial_Start() {
  cityTutorialRunning = true;
  musicManager::Instance->Audio_Music_MainTutorial();
  blocker1->Show();
  blocker2->Show();
  blocker3->Show();
  SetShown(map1, false);
  Run(ShowSkipButton());
  weaponsSelector::Instance->SetWeaponObjActive(kNoWeaponInHand);
  Hub().controls->ConfigureShootJoystick();
  Hub().hud->Tutorial_Start_UI();
  ShowMoveHint();
}

Sequence tutorialManager::ShowSkipButton() {
  co_await Seconds(kSkipButtonDelay);
  skip_button->Show();
}

void tutorialManager::ShowMoveHint() {
  if (SwipeMode()) {
    UI_swipe_move->Show();
  } else {
    UI_move->Show();
  }
}

void tutorialManager::MoveStickPressed() {
  if (InMatch()) {
    Prefs::SetString("Multiplayer_Tutorial_Move_Img", "mtumov");
  } else {
    Prefs::SetString("Tutorial_Move_Img", "tumov");
  }
  Tutorial_Rotate();
}

void tutorialManager::LookStickPressed() {
  // A quick look beats the swipe hint that was still on its way.
  StopSequence(swipeRotateHint);
  UI_swipe_rotate->Hide();
  if (InMatch()) {
    Prefs::SetString("Multiplayer_Tutorial_Shoot_Img", "mtutsi");
    MultiplayerShowShootingUI();
  } else {
    Prefs::SetString("Tutorial_Rotate_Img", "turot");
    Tutorial_Jump();
  }
}

void tutorialManager::Tutorial_Rotate() {
  if (SwipeMode()) {
    swipeRotateHint = Run(SwipeRotateHint());
  } else {
    UI_rotate->Show();
  }
}

Sequence tutorialManager::SwipeRotateHint() {
  co_await Seconds(kSwipeRotateDelay);
  UI_swipe_rotate->Show();
}

void tutorialManager::Tutorial_Jump() { Run(JumpHint()); }

Sequence tutorialManager::JumpHint() {
  co_await Seconds(kJumpHintDelay);
  Hub().controls->ConfigureJumpUI();
  if (SwipeMode()) {
    UI_swipe_jump->Show();
  } else {
    UI_jump->Show();
  }
  co_await Seconds(kJumpHintSeconds);
  UI_jump->Hide();
  UI_swipe_jump->Hide();
}

void tutorialManager::PipeFound() {
  blocker1->Hide();
  weaponsSelector& weapons = *weaponsSelector::Instance;
  weapons.SetWeaponActiveAndSave(weapons::kPipe);
  weapons.SetWeaponObjActive(weapons::kPipe);
  weapons.CheckActiveWeapon_Fast();
  weapons.Weapons_Activator();
  Hub().hud->Tutorial_Enable_Shoot_UI();
  UI_shoot->Show();
}

void tutorialManager::Tutorial_ActivateZombie() { SetShown(zombieTutorial, true); }

void tutorialManager::Tutorial_Prevent_Off() {
  for (const Ref<Object>& hint : {UI_move, UI_rotate, UI_shoot, UI_map}) hint->Hide();
  // The swipe layout's hints too: a zombie is no time to be reading about walking.
  StopSequence(swipeRotateHint);
  UI_swipe_move->Hide();
  UI_swipe_rotate->Hide();
}

void tutorialManager::Tutorial_Zombie_ShootUI_Again() { Run(ShootHintForAWhile()); }

Sequence tutorialManager::ShootHintForAWhile() {
  UI_shoot->Show();
  co_await Seconds(kShootHintSeconds);
  UI_shoot->Hide();
}

void tutorialManager::GunSelectUI() { UI_gun_select->Show(); }

void tutorialManager::StartWeaponSelectHint() { Run(WeaponSelectHint()); }

Sequence tutorialManager::WeaponSelectHint() {
  co_await Seconds(kWeaponHintDelay);
  if (InMatch()) UI_gun_select->Show();
  weaponsSelector::Instance->leftRightButtonHandler();
  weaponsSelector::Instance->CheckActive_Img();
  Hub().hud->Tutorial_Enable_WeaponSelect_UI();
  Hub().hud->Animator_Weaponselect_Enable();
  Hub().sounds->AudioMap_PulsingButton();
  co_await Seconds(kWeaponHintReminder);
  if (Prefs::Has("WasInWeaponSelect")) Hub().analytics->_Firebase_reminder_tutorial_weapon_opened();
}

void tutorialManager::Tutorial_ActivateSurvivor() {
  arrowsSurvivor->Show();
  survivorObj->Show();
}

void tutorialManager::Tutorial_EndDiscussionSurvivor() {
  blocker2->Hide();
  arrowsSurvivor->Hide();
  Hub().hud->Tutorial_Enable_MapLabel_UI();
  if (_triggerTutorialSurvivor) _triggerTutorialSurvivor->Die();
  arrowsCar->Show();
  SetShown(map1, true);
}

void tutorialManager::Tutorial_EnterCar() { UI_entercar->Show(); }
void tutorialManager::Tutorial_EnterCarOff() { UI_entercar->Hide(); }
void tutorialManager::Arrow_SafeHouse_Start() { WaypointControllerAK::Instance->SetQuest("0"); }

void tutorialManager::Tutorial_EnterCar_Done() {
  UI_entercar->Hide();
  blocker3->Hide();
  Hub().hud->Tutorial_Enable_CarSelectUI();
  arrowsCar->Hide();
  Prefs::SetString("Tutorial_Passed", "tutpass");
  Tutorial_Finished();
}

void tutorialManager::Tutorial_Finished() {
  cityTutorialRunning = false;
  Hub().hud->Enable_Map_UI();
  Hub().hud->Torch_Button_UI();
  Hub().hud->Enable_Achievements_UI();
  DestinationPanelController::Instance->UpdateChooseDestinationBar();
  skip_button->Hide();
  Hub().analytics->_Firebase_tutorial_done();
}

void tutorialManager::Tutorial_SelectCar() { Run(CarSelectPulse()); }

Sequence tutorialManager::CarSelectPulse() {
  co_await Seconds(kCarSelectDelay);
  Hub().hud->Animator_Carselect_Enable();
  Hub().sounds->AudioMap_PulsingButton();
}

void tutorialManager::Tutorial_Map() {}

void tutorialManager::SkipTutorialButton() {
  if (InMatch()) {
    StopSequences();
    SkipMultiplayerTutorial();
    MultiplayerController::Instance->StartMultiplayerGameSession();
    return;
  }
  Skip_Tutorial();
}

void tutorialManager::Skip_Tutorial() {
  cityTutorialRunning = false;
  WriteCityStepKeys();
  Prefs::SetString("Tutorial_Skipped", "tutskip");
  doOnce_shoot = true;
  blocker1->Hide();
  blocker2->Hide();
  skip_button->Hide();
  SetShown(map1, true);
  weaponsSelector::Instance->SetWeaponObjActive(weapons::kPipe);
  RefreshWeapons();
  if (avoidActivator) {
    Prefs::SetString("Tutorial_Passed", "tutpass");
    return;
  }
  weaponsSelector::Instance->Weapons_Activator();
  SkipTutorial();
  Hub().analytics->_Firebase_tutorial_skipped();
}

void tutorialManager::SkipTutorial() {
  // A hint still on its way would land on a tutorial that is over.
  StopSequences();
  ConfigureUI();
  for (const Ref<Object>& hint : {UI_move, UI_rotate, UI_shoot, UI_map, UI_jump}) hint->Hide();
  HideSwipeHints();
  StopPulsing();
  SetShown(zombieTutorial, false);
  survivorObj->Hide();
  SetShown(pipeObjSkip, false);
  const Object& spot = *transportPosTut;
  playerTransTut->SetPose(spot.position(), spot.rotation());
  for (const Ref<Object>& thing : {coinForSkipTut, mapForSkipTut}) {
    if (thing) thing->SetPose(spot.position(), spot.rotation());
  }
  arrowsCar->Show();
  musicManager::Instance->Audio_Music_SurvivorTutorial();
}

void tutorialManager::HideSwipeHints() {
  for (const Ref<Object>& hint : {UI_swipe_move, UI_swipe_rotate, UI_swipe_jump}) hint->Hide();
}

void tutorialManager::StopPulsing() {
  Hub().hud->Animator_Weaponselect_Disable();
  Hub().hud->Animator_Carselect_Disable();
}

void tutorialManager::ConfigureUI() {
  HubHud& hud = *Hub().hud;
  hud.Tutorial_Start_UI();
  hud.Tutorial_Enable_Shoot_UI();
  Hub().controls->ConfigureJumpUI();
  hud.Tutorial_Enable_WeaponSelect_UI();
  hud.Enable_Map_UI();
  hud.Torch_Button_UI();
  if (!InMatch()) {
    hud.Tutorial_Enable_CarSelectUI();
    hud.Tutorial_Enable_MapLabel_UI();
  }
}

// The match tutorial.

void tutorialManager::MarkMultiplayerTutorialPassed() {
  Log::Info("Multiplayer_Tutorial_Passed");
  Prefs::SetString("Multiplayer_Tutorial_Move_Img", "mtumov");
  Prefs::SetString("Multiplayer_Tutorial_Rotate_Img", "mturot");
  Prefs::SetString("Multiplayer_Tutorial_Shoot_Img", "mtutsi");
  Prefs::SetString("Multiplayer_Tutorial_Weapon_Select_Img", "mtutwsi");
  Prefs::SetString("Multiplayer_Tutorial_Passed", "mtutpass");
}

void tutorialManager::StartMultiplayerTutorial() {
  // A first match left by quitting the app is taught again from the start: steps it had passed would never come back,
  // and the move hint would stand for good.
  for (const std::string_view step : {"Multiplayer_Tutorial_Move_Img", "Multiplayer_Tutorial_Rotate_Img",
                                      "Multiplayer_Tutorial_Shoot_Img", "Multiplayer_Tutorial_Weapon_Select_Img"}) {
    Prefs::Delete(step);
  }
  Run(ShowSkipButton());
  weaponsSelector::Instance->SetWeaponObjActive(kNoWeaponInHand);
  Hub().controls->ConfigureShootJoystick();
  Hub().hud->Tutorial_Start_UI();
  ShowMoveHint();
}

bool tutorialManager::WithholdsTheGun() const {
  return InMatch() && !Prefs::Has("Tutorial_Passed") && !Prefs::Has("Multiplayer_Tutorial_Passed") &&
         !Prefs::Has("Multiplayer_Tutorial_Shoot_Img");
}

void tutorialManager::MultiplayerShowShootingUI() { Run(MultiplayerShooting()); }

Sequence tutorialManager::MultiplayerShooting() {
  co_await Seconds(1);
  UI_shoot->Show();
  Prefs::SetString(weapons::UnlockKey(weapons::kSubmachineGun), "w2u");
  Prefs::SetString(weapons::ActiveKey(weapons::kSubmachineGun), "w2a");
  PlayerShooting::Instance->Ammo_TMPSMG_Update_New_Weapon();
  weaponsSelector& weapons = *weaponsSelector::Instance;
  weapons.SetWeaponActiveAndSave(weapons::kSubmachineGun);
  weapons.SetWeaponObjActive(weapons::kSubmachineGun);
  weapons.CheckActiveWeapon_Fast();
  weapons.CheckActive_Img();
  weapons.Weapons_Activator();
  Hub().hud->Tutorial_Enable_Shoot_UI();
}

void tutorialManager::MultiplayerTutorialWeaponSelect() {
  Prefs::SetString("Multiplayer_Tutorial_Weapon_Select_Img", "mtutwsi");
  StartWeaponSelectHint();
}

void tutorialManager::FinishMultiplayerTutorialIfNotFinishedYet() {
  if (InMatch() && !Prefs::Has("Tutorial_Passed") && !Prefs::Has("Multiplayer_Tutorial_Passed")) {
    MultiplayerTutorialFinished();
  }
}

void tutorialManager::MultiplayerTutorialFinished() {
  UI_gun_select->Hide();
  skip_button->Hide();
  Hub().controls->ConfigureJumpUI();
  // The tutorial's start hid the torch, which every match hands out.
  Hub().hud->Torch_Button_UI();
  MultiplayerController::Instance->StartMultiplayerGameSession();
  Prefs::SetString("Multiplayer_Tutorial_Passed", "mtutpass");
  Hub().analytics->_Firebase_tutorial_done();
}

void tutorialManager::SkipMultiplayerTutorial() {
  Prefs::SetString("Multiplayer_Tutorial_Move_Img", "mtumov");
  Prefs::SetString("Multiplayer_Tutorial_Rotate_Img", "mturot");
  Prefs::SetString("Multiplayer_Tutorial_Shoot_Img", "mtutsi");
  Prefs::SetString("Multiplayer_Tutorial_Weapon_Select_Img", "mtuwsi");
  Prefs::SetString("Multiplayer_Tutorial_Skipped", "mtutskip");
  doOnce_shoot = true;
  skip_button->Hide();
  Prefs::SetString("Multiplayer_Tutorial_Passed", "mtutpass");
  weaponsSelector::Instance->Weapons_Activator();
  SkipMultiplayerTutorialUI();
  Hub().analytics->_Firebase_tutorial_skipped();
}

void tutorialManager::SkipMultiplayerTutorialUI() {
  ConfigureUI();
  for (const Ref<Object>& hint : {UI_move, UI_rotate, UI_shoot, UI_gun_select, UI_jump}) hint->Hide();
  HideSwipeHints();
  StopPulsing();
}

}  // namespace rb
