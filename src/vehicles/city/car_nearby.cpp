/*
 * Takes the player into a city car and out again. Touching a car records its name and object and
 * raises either the prompt to enter or the notice that it is locked; Enter_Car looks the name up,
 * selects the car and hides the player as its child. Exit_Car finds the car through that parent
 * link, so the link has to last until StepOut has placed him.
 */
#include "vehicles/city/car_nearby.h"

#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/player/player_movement.h"
#include "core/tags.h"
#include "core/weapons/player_shooting.h"
#include "garage/cars/car_selector.h"
#include "multiplayer/match/hub_match_dialogs.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "services/analytics/city_analytics.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/car/blinking_damage.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/car/vehicle_damage.h"
#include "vehicles/city/add_car_simulator.h"
#include "vehicles/driving.h"
#include "vehicles/fuel/fuel_counter.h"
#include "vehicles/guns/car_shooting.h"
#include "vehicles/hints/features_gui_controller.h"
#include "vehicles/radio/asset_car_radio.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/tutorial/tutorial_manager.h"

namespace rb {
namespace {

constexpr float kExitTurn = -10;     // degrees from the car's heading
constexpr float kJumpOutSpeed = 20;  // km/h
constexpr float kGroundSearchHeight = 60;

bool InMatch() { return mapManager::Instance->isMultiplayerGamplay; }
bool InTutorial() { return !Prefs::Has("Tutorial_Passed") && !InMatch(); }

// In a match, a car may be open to the player without its key being stored.
bool IsUsable(const cars::Spec& spec) {
  return spec.unlockKey.empty() || Prefs::Has(spec.unlockKey) ||
         (InMatch() && MultiplayerController::Instance->CheckIfCarUnlocked(std::string(spec.name)));
}

std::optional<RayHit> GroundBelow(Vec3 point) {
  return Raycast(point, -kUp, kInfinity, LayerMask::All(), Triggers::kIgnore);
}

// The player rides where he stood when he got in, which may by now be in a wall or under a kerb.
Vec3 RoomToStand(const Object& car, Vec3 wanted) {
  constexpr float kGirth = 0.5f, kClear = 1;
  const LayerMask walls = LayerMask::Of({"Default", "ShootableBuilding", "Props"});
  const BoxCollider& hull = *car.Get<BoxCollider>();
  const Collider::Bounds bounds = hull.bounds();
  // The sphere spans 0.5 to 1.5 above the feet, so a low kerb does not count as a wall; the line
  // from the hull's middle rules out a spot on the far side of one.
  const auto free = [&](Vec3 feet) {
    return !CheckSphere(feet + kUp, kGirth, walls, Triggers::kIgnore) &&
           !Linecast(bounds.center, feet + kUp, walls, Triggers::kIgnore);
  };
  // Heading alone, so that a car on a slope or on its side does not tip the candidates into the
  // ground.
  const Quat heading = Euler(0, car.eulerAngles().y, 0);
  // For a hull 2 wide and 4 long, these reach 2 to the side and 3 to the end.
  const Vec3 side = heading * kRight * (hull.size().x / 2 + kClear);
  const Vec3 end = heading * kForward * (hull.size().z / 2 + kClear);
  const Vec3 floor = bounds.center - kUp * bounds.extents.y;
  // Tried in order: where he rode, then left, right, behind and ahead.
  for (const Vec3 feet : {wanted, floor - side, floor + side, floor - end, floor + end}) {
    if (!free(feet)) continue;
    // Lifts him onto whatever lies up to one unit above the feet: at a kerb 0.2 high, he stands
    // 0.2 higher.
    const auto step = Raycast(feet + kUp, -kUp, 1, walls, Triggers::kIgnore);
    return step ? step->point : feet;
  }
  // With all five spots blocked, he is put on the roof.
  return bounds.center + kUp * bounds.extents.y;
}

}  // namespace

void carNearby::Describe(Schema<carNearby>& type) {
  type.Field("playerTransform", &carNearby::playerTransform)
      .Shown("carName", &carNearby::carName)
      .Operation("Enter_Car", &carNearby::Enter_Car)
      .Operation("Exit_Car", &carNearby::Exit_Car)
      .Operation("Car_Blocked", &carNearby::Car_Blocked);
}

void carNearby::OnTriggerEnter(Collider& other) {
  if (!other.HasTag(tags::kCar)) return;
  carName = other.name();
  carTransform = other.object();
  featuresGUIController& hud = *featuresGUIController::Instance;
  // The name and object above are kept even for a locked car, so Enter_Car has to check again.
  if (const cars::Spec* spec = cars::ByName(carName); !spec || !IsUsable(*spec)) {
    hud.Enable_CarNotUnblocked();
    hud.Disable_CarNearby();
    return;
  }
  hud.Enable_CarNearby();
  hud.Disable_CarNotUnblocked();
  // std::exchange sets the flag and yields the old value, so the tutorial hears of it once until
  // OnTriggerExit clears the flag.
  if (InTutorial() && !std::exchange(doOnce, true)) {
    tutorialManager::Instance->Tutorial_EnterCar();
    tutorialManager::Instance->Arrow_SafeHouse_Start();
  }
}

void carNearby::OnTriggerExit(Collider& other) {
  if (!other.HasTag(tags::kCar)) return;
  DisableCarNearByButtons();
  if (InTutorial() && std::exchange(doOnce, false)) tutorialManager::Instance->Tutorial_EnterCarOff();
}

void carNearby::DisableCarNearByButtons() {
  featuresGUIController::Instance->Disable_CarNearby();
  featuresGUIController::Instance->Disable_CarNotUnblocked();
}

void carNearby::Enter_Car() {
  if (const cars::Spec* spec = cars::ByName(carName); spec && IsUsable(*spec)) {
    // Selection goes by index, fuel and analytics by number: the tank is index 6 but number 7.
    cars::Select(spec->index());
    AddCarSimulator::Instance->ConfigureCar(spec->index());
    carShooting::Instance->Arm(spec->gun);
    Enter_Car_Addon(*spec);
    mapManager::Instance->analytics->_Firebase_Car(spec->number);
  } else if (spec) {
    // The car is locked; a name that is not in the table passes silently.
    mapManager::Instance->sounds->AudioMap_Warning();
  }
  if (InTutorial() && !std::exchange(doOnce2, true)) tutorialManager::Instance->Tutorial_EnterCar_Done();
}

void carNearby::Enter_Car_Addon(const cars::Spec& spec) {
  AssetCarRadio::Instance->PlayMusic();
  carTransform->Get<VehicleDamage>()->ShowOnHud();
  carSelector::Instance->SetCarSettings_PlayerNearby();
  featuresGUIController::Instance->ExitCar_UI_Enabled();
  featuresGUIController::Instance->Disable_CarNearby();
  playerTransform->SetParent(carTransform);
  FuelCounter::Instance->StartCountingDownFuel(spec.number);
  if (Prefs::Has("Switch_2")) VehicleCamera::Instance->Manage_Kratka_Car();
  playerTransform->Hide();
  DestinationPanelController::Instance->UpdateChooseDestinationBar();
}

void carNearby::Car_Blocked() {
  if (InMatch()) {
    mapManager::Instance->matchDialogs->Dialog_MultiplayerUnlockCar();
  } else {
    mapManager::Instance->sounds->AudioMap_Warning();
  }
}

void carNearby::Exit_Car() {
  AssetCarRadio::Instance->StopMusic();
  BlinkingDamage::Instance->CancelBlinkCarHitPoints();
  PlayerMovement::Instance->Straighten_Player();
  // Needs the parent, which is let go below. Without one, he stays where he is and the rest still
  // runs.
  if (const Ref<Object> car = playerTransform->parent()) StepOut(*car);

  playerTransform->Show();
  carSelector::Instance->Select_Character_Activate();
  featuresGUIController::Instance->ExitCar_UI_Disabled();
  playerTransform->SetParent(nullptr);
  if (!FuelCounter::Instance->IsFuelTankEmpty()) mapManager::Instance->sounds->Audio_EngineOff();
  VehicleCamera::Instance->Manage_Kratka_All_ON();
  carShooting::Instance->SaveAmmoStats_Car();
  if (VehicleCamera::Instance->CarSpeedJumpCheck() > kJumpOutSpeed) PlayerMovement::Instance->JumpFromCar();
  // The key is stored at the first exit, so later exits skip this step of the tutorial.
  if (!Prefs::Has("Tutorial_CarSelect")) {
    Prefs::SetString("Tutorial_CarSelect", "tutcarsel");
    tutorialManager::Instance->Tutorial_SelectCar();
  }

  PlayerShooting& shooting = *PlayerShooting::Instance;
  shooting.AmmoLabelChecker();
  shooting.AmmoLabelMain_MoveForPlayer();
  shooting.Check_Bullet_Ico();
  shooting.Set_Pipe_Speed();
  DestinationPanelController::Instance->UpdateChooseDestinationBar();
}

void carNearby::StepOut(const Object& car) {
  PlayerMovement& player = *PlayerMovement::Instance;
  player.SetYRotation(car.eulerAngles().y + kExitTurn);
  const Vec3 feet = RoomToStand(car, playerTransform->position());
  player.SetPosition(feet);
  // Looking from one unit up still finds ground level with the feet. If there is none, the spot
  // may be below the surface, so the search starts again from 60 up; if that fails too, he stays
  // at the spot.
  if (GroundBelow(feet + kUp)) return;
  if (const auto ground = GroundBelow(feet + kUp * kGroundSearchHeight)) player.SetPosition(ground->point);
}

}  // namespace rb
