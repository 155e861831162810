/*
 * Ties the world's component types to the names they are registered under, handing the registry
 * one type and one string per line. The function runs straight down without a branch, so a single
 * call adds the whole list. It keeps no state and names no component object, only types. Its own
 * header merely declares Registry, so a caller of RegisterWorld is spared the long run of world
 * headers that is needed here. A new component of the world therefore costs one include above and
 * one line in the list.
 */
#include "world/components.h"

#include "platform/scene/registry.h"
#include "world/camp/camp_sounds.h"
#include "world/camp/guard.h"
#include "world/camp/survivor_controller.h"
#include "world/camp/survivors_enabler.h"
#include "world/camp/trigger_metro_survivors_doors.h"
#include "world/civilians/civil_movement.h"
#include "world/doors/bunker_doors.h"
#include "world/farm/farm_quest.h"
#include "world/farm/food_pickups.h"
#include "world/guidance/destination_panel_controller.h"
#include "world/guidance/skip_first_journey.h"
#include "world/guidance/waypoint_ak.h"
#include "world/guidance/waypoint_controller_ak.h"
#include "world/guidance/waypoint_set.h"
#include "world/hospital/enter_hospital_scientist.h"
#include "world/hospital/hospital_glass.h"
#include "world/houses/story_houses.h"
#include "world/interiors/enter_building.h"
#include "world/interiors/respawner_manager.h"
#include "world/items/story_items.h"
#include "world/map/check_touch.h"
#include "world/map/map_hint_counter.h"
#include "world/map/map_pointer.h"
#include "world/map/pinch_map.h"
#include "world/map/touch_camera.h"
#include "world/map/trigger_pickup_map.h"
#include "world/metro/enter_subway.h"
#include "world/metro/stations.h"
#include "world/metro/subway_controller.h"
#include "world/props/destroy_and_save_objs.h"
#include "world/props/destroy_controller.h"
#include "world/props/small_props.h"
#include "world/rides/car_path.h"
#include "world/rides/rides.h"
#include "world/sound/ambient_sounds.h"
#include "world/sound/music_manager.h"
#include "world/track/curve_track.h"
#include "world/tutorial/plane_intro.h"
#include "world/tutorial/tutorial_manager.h"
#include "world/tutorial/tutorial_steps.h"
#include "world/weather/weather_controller.h"

namespace rb {

// Every string below is spelled exactly as its class, with the same capitals and underscores, and
// no name comes twice. The string is an ordinary literal that the compiler does not compare with
// the type, so a class can be renamed and still build with its old name here. Whatever finds a
// component by its text depends on the string alone, so treat the two as separate things when
// changing either.
void RegisterWorld(Registry& registry) {
  registry.Add<SurvivorsEnabler>("SurvivorsEnabler");
  registry.Add<trigger_MetroSurvivors_doors>("trigger_MetroSurvivors_doors");
  // The farmer and the food stand are registered apart and meet at run time: FarmQuest reaches the
  // stand through StandFoodPickup::Instance and tests it for null before each use, so the farm
  // carries on where there is no stand.
  registry.Add<FarmQuest>("FarmQuest");
  registry.Add<StandFoodPickup>("StandFoodPickup");
  registry.Add<PickupFood>("PickupFood");
  registry.Add<SurvivorController>("SurvivorController");
  registry.Add<Guard>("Guard");
  registry.Add<TriggerSurvivorsApplause>("TriggerSurvivorsApplause");
  registry.Add<survivorsDogBark>("survivorsDogBark");
  // This type and the next derive from PlayerTrigger, which gets no line of its own here.
  // garazOpener shares their header but derives straight from Component, and picks out who touched
  // it by tag.
  registry.Add<enterBunkerTolvy>("enterBunkerTolvy");
  registry.Add<trigger_openbunkerdoors>("trigger_openbunkerdoors");
  registry.Add<garazOpener>("garazOpener");
  registry.Add<enterHospitalScientist>("enterHospitalScientist");
  registry.Add<triggerInfoAboutGlass>("triggerInfoAboutGlass");
  // This name and the next differ only by the Wanna in the middle. They are two distinct types, so
  // a string swapped between the two lines would still compile.
  registry.Add<trigger_umarlak_house>("trigger_umarlak_house");
  registry.Add<trigger_umarlakWanna_house>("trigger_umarlakWanna_house");
  registry.Add<trigger_house_laugh>("trigger_house_laugh");
  registry.Add<trigger_house_scream>("trigger_house_scream");
  registry.Add<DestinationPanelController>("DestinationPanelController");
  registry.Add<WaypointAK>("WaypointAK");
  registry.Add<WaypointControllerAK>("WaypointControllerAK");
  registry.Add<WaypointSet>("WaypointSet");
  registry.Add<SkipFirstJourney>("SkipFirstJourney");
  registry.Add<hospital_glass>("hospital_glass");
  registry.Add<enterBuilding>("enterBuilding");
  registry.Add<respawnerManager>("respawnerManager");
  registry.Add<MapHintCounter>("MapHintCounter");
  registry.Add<MapPointer>("MapPointer");
  registry.Add<TouchCamera>("TouchCamera");
  registry.Add<CheckTouch>("CheckTouch");
  registry.Add<pinchMap>("pinchMap");
  registry.Add<triggerPickupMap>("triggerPickupMap");
  registry.Add<triggerPickupBattery>("triggerPickupBattery");
  registry.Add<triggerPickupKey_bunker>("triggerPickupKey_bunker");
  registry.Add<triggerPickupKey_TolvyBunker>("triggerPickupKey_TolvyBunker");
  registry.Add<triggerPickupKey_hospital>("triggerPickupKey_hospital");
  registry.Add<triggerPickupTorch>("triggerPickupTorch");
  registry.Add<triggerAcidGun>("triggerAcidGun");
  registry.Add<TriggerPickupQuest>("TriggerPickupQuest");
  registry.Add<enterSubway>("enterSubway");
  registry.Add<subwayController>("subwayController");
  registry.Add<MetroStationChecker>("MetroStationChecker");
  registry.Add<CountVisitedMetroStations>("CountVisitedMetroStations");
  registry.Add<metro_zombie_killer>("metro_zombie_killer");
  registry.Add<destroyAndSaveObjs>("destroyAndSaveObjs");
  registry.Add<NodeScript>("NodeScript");
  registry.Add<CarPath>("CarPath");
  registry.Add<trainCAM>("trainCAM");
  registry.Add<planeCAM>("planeCAM");
  registry.Add<grannyDestroy>("grannyDestroy");
  registry.Add<hornTrain>("hornTrain");
  registry.Add<ignoreTrainCollision>("ignoreTrainCollision");
  registry.Add<blinkTrainCrossroads>("blinkTrainCrossroads");
  registry.Add<CrossingBell>("CrossingBell");
  registry.Add<trainOverlap>("trainOverlap");
  registry.Add<destroyController>("destroyController");
  registry.Add<musicManager>("musicManager");
  registry.Add<CurveTrack>("CurveTrack");
  registry.Add<tutorialManager>("tutorialManager");
  registry.Add<PointerListener>("PointerListener");
  registry.Add<triggerPickupPipe>("triggerPickupPipe");
  registry.Add<triggerTutorialZombie>("triggerTutorialZombie");
  registry.Add<triggerTutorialSurvivor>("triggerTutorialSurvivor");
  registry.Add<tutAnimWeaponEvent>("tutAnimWeaponEvent");
  registry.Add<tutorial_zombie_popup>("tutorial_zombie_popup");
  registry.Add<WordsAfterSkip>("WordsAfterSkip");
  registry.Add<planeIntro>("planeIntro");
  registry.Add<CameraShake>("CameraShake");
  registry.Add<positionManager>("positionManager");
  registry.Add<lightFlash>("lightFlash");
  registry.Add<trigger_enter_modular_building>("trigger_enter_modular_building");
  registry.Add<activateInteriorZombies>("activateInteriorZombies");
  registry.Add<audio_droplets>("audio_droplets");
  registry.Add<NPCRandomSounds>("NPCRandomSounds");
  registry.Add<kopalniaSoundEvent>("kopalniaSoundEvent");
  registry.Add<menurandomZombieSounds>("menurandomZombieSounds");
  registry.Add<scriptforzombiemenu>("scriptforzombiemenu");
  registry.Add<weatherController>("weatherController");
  // The PatrolPoint inside CivilMovement has a Describe too but no line here: it is a plain
  // struct, held by value in the walker's list of points, and not a Component. AnimPreset inside
  // NPCRandomIdleAnimations is the same case.
  registry.Add<CivilMovement>("CivilMovement");
  // Shares a header with CivilMovement but nothing else beyond the Component base: each holds its
  // own Animator reference, so neither registration stands in for the other.
  registry.Add<NPCRandomIdleAnimations>("NPCRandomIdleAnimations");
  registry.Add<barrelExplo>("barrelExplo");
  registry.Add<blinkFiretruck>("blinkFiretruck");
  registry.Add<blinkRoadLights>("blinkRoadLights");
  registry.Add<cameraCull>("cameraCull");
  registry.Add<coinScript>("coinScript");
  registry.Add<particleUnparentDestroy>("particleUnparentDestroy");
  registry.Add<triggerCemetery>("triggerCemetery");
  registry.Add<triggerCityEntrance>("triggerCityEntrance");
  registry.Add<childDestroyer>("childDestroyer");
  registry.Add<batteryRCmanager>("batteryRCmanager");
  registry.Add<passThroughCar>("passThroughCar");
  registry.Add<counterOil>("counterOil");
}

}  // namespace rb
