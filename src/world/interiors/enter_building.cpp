/*
 * Takes the player through doorways and changes light, music, controls, respawning and bots to
 * suit the side he arrives on. Touched shelters him and runs Load_Interior, which raises the
 * loading screen and waits for Enter or Exit, as the door's tag says. Both are timed sequences, so
 * the order of their steps and waits matters. The doors share one static flag that says whether he
 * is indoors. Two smaller types report visits to open buildings and put indoor zombies back at
 * their posts.
 */
#include "world/interiors/enter_building.h"

#include <algorithm>

#include "core/damage/base_health.h"
#include "core/hub/hub_hud.h"
#include "core/hub/hub_sounds.h"
#include "core/hub/map_manager.h"
#include "core/player/player_health.h"
#include "core/tags.h"
#include "enemies/spawning/respawner.h"
#include "garage/achievements/achievement_controller.h"
#include "multiplayer/bots/bot_spawner.h"
#include "multiplayer/match/multiplayer_controller.h"
#include "platform/base/error.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/scene/schema.h"
#include "services/ads/city_ads.h"
#include "services/analytics/city_analytics.h"
#include "vehicles/camera/vehicle_camera.h"
#include "world/camp/survivors_enabler.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/interiors/respawner_manager.h"
#include "world/map/map_pointer.h"
#include "world/metro/subway_controller.h"
#include "world/sound/music_manager.h"
#include "world/weather/weather_controller.h"

namespace rb {
namespace {

// Must stay below kScreenSeconds: Enter moves the player after this delay and spends the rest of
// that time still behind the screen.
constexpr float kArrivalDelay = 1;  // seconds
constexpr float kScreenSeconds = 1.5f;
constexpr float kTidyDelay = 0.1f;
constexpr float kStragglerDelay = 3;
constexpr float kPursuitRange = 50;  // units
constexpr float kPursuitSecondsPerUnit = 0.25f;
constexpr float kGirth = 0.6f;      // of a man, with a little room
constexpr float kStepAside = 1.5f;  // units between the spots tried beside a car
constexpr int kStepsAside = 5;
constexpr float kFooting = 1.5f;  // the most that the ground beside may lie lower

// What a door does besides setting the light and sending its report; ApplyPreset carries it out.
enum class Extra { kNone, kChurchMusic, kTrain, kCampMembers, kHospitalAchievement, kBunkerAchievement };

struct Preset {
  std::string_view door;
  void (weatherController::*light)();
  Extra extra;
  void (CityAnalytics::*report)();
};

constexpr auto kSubwayLight = &weatherController::Set_Light_Subway;
// The key is the name of the door's object in the scene, so renaming that object changes what the
// door does.
constexpr Preset kPresets[] = {
    {"Cylinder_Church", &weatherController::Set_Light_Church, Extra::kChurchMusic,
     &CityAnalytics::_Firebase_interior_church_enter},
    {"Cylinder_Orvik", kSubwayLight, Extra::kTrain, &CityAnalytics::_Firebase_interior_subway_enter_orvik},
    {"Cylinder_Tolvy", kSubwayLight, Extra::kTrain, &CityAnalytics::_Firebase_interior_subway_enter_tolvy},
    {"Cylinder_Centrum", kSubwayLight, Extra::kTrain, &CityAnalytics::_Firebase_interior_subway_enter_centrum},
    {"Cylinder_Espanya", kSubwayLight, Extra::kTrain, &CityAnalytics::_Firebase_interior_subway_enter_espanya},
    {"Cylinder_MetroSurvivors", kSubwayLight, Extra::kCampMembers,
     &CityAnalytics::_Firebase_interior_subway_enter_survivors},
    {"Cylinder_Hospital", kSubwayLight, Extra::kHospitalAchievement, &CityAnalytics::_Firebase_interior_hospital_enter},
    {"Cylinder_Store", kSubwayLight, Extra::kNone, &CityAnalytics::_Firebase_interior_store_enter},
    {"Cylinder_House", &weatherController::Set_Light_House, Extra::kNone,
     &CityAnalytics::_Firebase_interior_house_enter},
    {"Cylinder_Bunker", kSubwayLight, Extra::kBunkerAchievement, &CityAnalytics::_Firebase_interior_bunker_enter},
    {"Cylinder_Sewer", &weatherController::Set_Light_Sewer, Extra::kNone,
     &CityAnalytics::_Firebase_interior_sewer_enter},
};
// Kept outside the table, so that it is used only when the search finds no row.
constexpr Preset kAnyOtherDoor{"", kSubwayLight, Extra::kTrain, &CityAnalytics::_Firebase_interior_subway_enter};

constexpr std::pair<std::string_view, void (CityAnalytics::*)()> kOpenBuildings[] = {
    {"TRIGGER_CityBld11", &CityAnalytics::_Firebase_trigger_building_enter_CityBld11},
    {"TRIGGER_CityBld11_2", &CityAnalytics::_Firebase_trigger_building_enter_CityBld11_2},
    {"TRIGGER_Gas_Station", &CityAnalytics::_Firebase_trigger_building_enter_Gas_Station},
    {"TRIGGER_Gas_Station_2", &CityAnalytics::_Firebase_trigger_building_enter_Gas_Station_2},
    {"TRIGGER_Gas_Station_3", &CityAnalytics::_Firebase_trigger_building_enter_Gas_Station_3},
};

mapManager& Hub() { return *mapManager::Instance; }

// The doors' achievement fields are optional, so null is accepted here, and a completed
// achievement is left alone on later visits.
void CompleteOnce(AchievementController* achievement) {
  if (achievement && !achievement->isCompleted) achievement->Complete(true, false);
}

// The body of a car that stands where a man's feet would be.
const Body* CarAt(Vec3 feet) {
  // The centre is raised by one unit and the radius is 0.6, so the sphere spans heights from 0.4
  // to 1.6 above his feet and does not touch level ground.
  for (const Ref<Collider>& part : OverlapSphere(feet + kUp, kGirth, LayerMask::All(), Triggers::kIgnore)) {
    const Ref<Body> body = part->body();
    // The tag is looked for on the body's object, not on the collider that was hit, since a car
    // may have many parts. Colliders without a body are passed over.
    if (body && body->object().HasTag(tags::kCar)) return body.get();
  }
  return nullptr;
}

// Where he comes out, or beside the car that he left on that spot, on the ground and with no wall between: in the
// car he would be pushed down through the street. Never back towards the door, which would take him in again.
Vec3 Arrival(const Object& point) {
  const Vec3 at = point.position();
  const Body* car = CarAt(at);
  if (!car) return at;
  const LayerMask walls = LayerMask::Of({"Default", "ShootableBuilding", "Props"});
  // The nearest free spot wins: at 1.5, 3, 4.5, 6 and 7.5 units it tries right, then left, then
  // ahead, which makes 15 spots at most.
  for (int step = 1; step <= kStepsAside; ++step) {
    for (const Vec3 way : {point.right(), -point.right(), point.forward()}) {
      const Vec3 feet = at + way * (kStepAside * static_cast<float>(step));
      // A spot is rejected when a car stands there too, or when something in the wall layers lies
      // between it and the arrival point, measured one unit above the feet.
      if (CarAt(feet) || RaycastPast(car, at + kUp, feet - at, Distance(at, feet), walls)) continue;
      // The ray starts one unit above the spot and reaches 2.5 down, so ground up to 1.5 lower is
      // accepted and a deeper drop is not. The point that was hit is returned, which puts his feet
      // on the ground even on a slope.
      if (const auto ground = RaycastPast(car, feet + kUp, -kUp, 1 + kFooting, walls)) return ground->point;
    }
  }
  // With no spot free he comes out at the point itself, so the caller gets a position in every
  // case.
  return at;
}

void RefreshDestinations() {
  DestinationPanelController::Instance->UpdateChooseDestinationBar();
  DestinationPanelController::Instance->CloseRecommendedDestinationPanel(false);
}

}  // namespace

void enterBuilding::Describe(Schema<enterBuilding>& type) {
  type.Static("isInsideBuilding", isInsideBuilding)
      .Field("playerTransform", &enterBuilding::playerTransform)
      .Field("transportPos", &enterBuilding::transportPos)
      .Field("interiorObject", &enterBuilding::interiorObject)
      .Optional("visitHospitalAchievementController", &enterBuilding::visitHospitalAchievementController)
      .Optional("openTheBunkerAchievementController", &enterBuilding::openTheBunkerAchievementController)
      .Field("passed", &enterBuilding::passed);
}

void enterBuilding::OnLoaded() {
  // Load_Interior treats whatever is not an entrance as an exit, so a door with neither tag has to
  // be stopped here, at loading.
  if (!HasTag(tags::kTeleportEnter) && !HasTag(tags::kTeleportExit)) {
    Fail("a doorway must be tagged {} or {}", tags::kTeleportEnter, tags::kTeleportExit);
  }
}

// The doorway's object carries a WaypointAK as well, and its location number tells the bot spawner
// which place the door leads to.
int enterBuilding::targetLocationId() const { return Get<WaypointAK>()->targetLocationId; }

void enterBuilding::Touched() {
  // Comes before the sequence is run: Exit moves the player without waiting first, and the
  // pursuers' distances must be measured from where he touched the door.
  if (Hub().isMultiplayerGamplay) BringPursuers();
  // Those on his heels would go on hitting him behind the loading screen, where he cannot fight back.
  PlayerHealth::Instance->ShelterFor(kScreenSeconds);
  Run(Load_Interior());
}

void enterBuilding::BringPursuers() {
  // One on his heels still comes in after him: there first, it would find him still outside, out of reach, and give
  // him up.
  const float heArrives = HasTag(tags::kTeleportEnter) ? kArrivalDelay : 0;
  for (const Ref<Object>& pursuer : PlayerHealth::Instance->GetAttackers()) {
    if (!pursuer) continue;
    const float distance = Distance(playerTransform->position(), pursuer->position());
    if (distance >= kPursuitRange) continue;
    // The farther away, the later: 20 units give 5 seconds. Close ones are held back to the
    // minimum, which is 1 + 0.25 = 1.25 seconds on the way in, since he himself is moved after 1
    // second, and 0.25 on the way out, where he is moved at once.
    const float delay = std::max(distance * kPursuitSecondsPerUnit, heArrives + kPursuitSecondsPerUnit);
    BotSpawner::Instance->TeleportBotWithDelay(delay, *pursuer, transportPos->position(), transportPos->rotation(),
                                               targetLocationId());
  }
}

Sequence enterBuilding::Load_Interior() {
  Hub().hud->LoadScreen_Interior_Enable();
  Hub().hud->Disable_Joysticks();
  if (HasTag(tags::kTeleportEnter)) {
    co_await Enter();
  } else {
    co_await Exit();
  }
  // Reached after both ways, and also when Enter gives up early, so the destination bar is
  // refreshed in each case.
  RefreshDestinations();
}

Sequence enterBuilding::Enter() {
  isInsideBuilding = true;
  // His own target stands outdoors, where nothing inside leads: it goes, and the quest it interrupted comes back.
  if (WaypointControllerAK::Instance->isMapTargetSet) {
    WaypointControllerAK::Instance->ReturnToQuest(MapPointer::Instance->questBeforeTarget);
  }
  respawnerManager::Instance->Respawner_OFF();
  // Switched on a full delay before he is moved, so that there is a floor under him. After the
  // wait, Enter takes an interior that is off again as the sign that the world was reset.
  Enable_Interior();
  passed.Fire();
  Hub().sounds->Audio_Door_Enter();
  ApplyPreset();
  Hub().hud->DisableButton_InteriorArea();
  Hub().Set_FarClip_Default();

  co_await Seconds(kArrivalDelay);
  // A match that ended or began meanwhile has reset the world, and there is no floor to arrive on.
  if (!interiorObject->active()) {
    // Load_Interior has already raised the screen and taken the joysticks, so this early way out
    // must give both back.
    Enable_Joys_Screen();
    co_return;
  }
  Transport(*playerTransform);
  Respawner::Instance->UpdateZombiesActiveStatus();

  // The remaining 0.5 second, so that the screen stays up for 1.5 seconds in all.
  co_await Seconds(kScreenSeconds - kArrivalDelay);
  Hub().hud->Set_FarClip_Inside();
  Enable_Joys_Screen();
  Hub().hud->SoundZones_Off();
  // Asked only now, after both waits, because the session may have ended while the screen was up.
  if (Hub().isMultiplayerGamplay && MultiplayerController::Instance->isMultiplayerSessionInProgress) {
    BotSpawner::Instance->InstantiateInitialBotsInLocation(targetLocationId(), false);
    BotSpawner::Instance->currentLocation = targetLocationId();
  }
}

void enterBuilding::ApplyPreset() {
  // Only the whole name matches: "Cylinder_Store" finds its row, while "Cylinder_Store_2" would
  // get kAnyOtherDoor, with the subway's light and the train.
  const Preset* found = std::ranges::find(kPresets, std::string_view(name()), &Preset::door);
  const Preset& preset = found == std::end(kPresets) ? kAnyOtherDoor : *found;
  std::invoke(preset.light, *weatherController::Instance);
  switch (preset.extra) {
    case Extra::kNone:
      break;
    case Extra::kChurchMusic:
      musicManager::Instance->Audio_Music_Church();
      break;
    case Extra::kTrain:
      subwayController::Instance->SplineObj_On();
      break;
    case Extra::kCampMembers:
      // The camp's people appear only outside matches, though Exit switches them off in both
      // modes.
      if (!Hub().isMultiplayerGamplay) SurvivorsEnabler::Instance->EnableSurvivors();
      break;
    case Extra::kHospitalAchievement:
      CompleteOnce(visitHospitalAchievementController);
      break;
    case Extra::kBunkerAchievement:
      CompleteOnce(openTheBunkerAchievementController);
      break;
  }
  std::invoke(preset.report, *Hub().analytics);
}

// He is moved at once, before the first wait, and the interior is cleared away only after the
// screen is gone, 1.5 + 0.1 = 1.6 seconds later. Until then both sides exist.
Sequence enterBuilding::Exit() {
  CountForAds();
  isInsideBuilding = false;
  if (WaypointControllerAK::Instance->isMapTargetSet) WaypointControllerAK::Instance->SetControllerActive(true);
  // Uses Arrival and not Transport, because a car may be standing on the spot outdoors.
  playerTransform->SetPose(Arrival(*transportPos), transportPos->rotation());
  Hub().sounds->Audio_Door_Exit();
  weatherController::Instance->Set_Light_Default();
  Hub().hud->Enablebutton_DefaultArea();
  VehicleCamera::Instance->CameraCheck_Nearplane();

  co_await Seconds(kScreenSeconds);
  Hub().hud->Set_FarClip_Outside();
  Enable_Joys_Screen();

  co_await Seconds(kTidyDelay);
  Disable_Interior();
  passed.Fire();
  // From here on, whatever a preset may have switched on is switched off without asking which door
  // led in: the train, the church music and the camp's people. An extra added to ApplyPreset that
  // lasts needs its counterpart here.
  subwayController::Instance->SplineObj_Off();
  Hub().hud->SoundZones_On();
  musicManager::Instance->Audio_Music_OFF();
  respawnerManager::Instance->Respawner_ON();
  SurvivorsEnabler::Instance->DisableSurvivors();
  if (Hub().isMultiplayerGamplay) BotSpawner::Instance->currentLocation = 0;
}

void enterBuilding::Enable_Joys_Screen() {
  Hub().hud->LoadScreen_Interior_Disable();
  Hub().hud->Enable_Joysticks();
}

void enterBuilding::CountForAds() { Hub().ads->ShowInterstitial_ExitInterior(); }

// The reference is taken by value because the sequence outlives the call that starts it. It is
// tested after the wait, since the target may be destroyed in those 3 seconds.
Sequence enterBuilding::TeleportAfterDelay(Ref<Object> target) {
  co_await Seconds(kStragglerDelay);
  if (target) Transport(*target);
}

// Puts the traveller exactly on the door's target, with no search for free space as in Arrival.
void enterBuilding::Transport(Object& traveller) const {
  traveller.SetPose(transportPos->position(), transportPos->rotation());
}

void trigger_enter_modular_building::Describe(Schema<trigger_enter_modular_building>& type) {
  type.Shown("doOnce", &trigger_enter_modular_building::doOnce);
}

// A trigger whose name is not in the list reports nothing, but is used up and hidden all the same.
void trigger_enter_modular_building::Touched() {
  if (doOnce) return;
  for (const auto& [trigger, report] : kOpenBuildings) {
    if (trigger == name()) std::invoke(report, *Hub().analytics);
  }
  Stop_Events();
}

void trigger_enter_modular_building::Stop_Events() {
  object().Hide();
  doOnce = true;
}

void activateInteriorZombies::Describe(Schema<activateInteriorZombies>& type) {
  type.Field("zombiesInteriorObjs_slow", &activateInteriorZombies::zombiesInteriorObjs_slow)
      .Field("zombiesInteriorObjs_fast", &activateInteriorZombies::zombiesInteriorObjs_fast)
      .Operation("On_Zombies", &activateInteriorZombies::On_Zombies)
      .Operation("Off_Zombies", &activateInteriorZombies::Off_Zombies);
}

// Records where the children of both groups stand when the scene starts. A zombie added to a group
// later has no post, and On_Zombies leaves it where it is.
void activateInteriorZombies::OnStart() {
  for (const Ref<Object>& group : {zombiesInteriorObjs_slow, zombiesInteriorObjs_fast}) {
    for (Object* zombie : group->children()) posts.push_back({zombie, zombie->position(), zombie->rotation()});
  }
}

void activateInteriorZombies::On_Zombies() {
  for (const Post& post : posts) {
    // A reference may have become empty since the start, and an object may have no health: both
    // are skipped. The dead are not moved either, so they stay where they fell.
    const BaseHealth* health = post.zombie ? post.zombie->Get<BaseHealth>() : nullptr;
    if (health && !health->isDead) post.zombie->SetPose(post.position, post.rotation);
  }
  // The groups are shown after the poses are set, so that hidden zombies are already at their
  // posts when they appear.
  SetShown(true);
}

void activateInteriorZombies::SetShown(bool shown) {
  zombiesInteriorObjs_slow->SetActive(shown);
  zombiesInteriorObjs_fast->SetActive(shown);
}

}  // namespace rb
