/*
 * Hands the vehicle components to the registry in one call, each under a string equal to its
 * type's name, from the city cars and their fuel, guns and radio to the desert road.
 */
#include "vehicles/components.h"

#include "platform/scene/registry.h"
#include "vehicles/camera/showroom_view.h"
#include "vehicles/camera/steering_buttons.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/car/blinking_damage.h"
#include "vehicles/car/car_parts.h"
#include "vehicles/car/cop_lights.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/car/vehicle_damage.h"
#include "vehicles/city/add_car_simulator.h"
#include "vehicles/city/car_nearby.h"
#include "vehicles/city/stop_touch_events.h"
#include "vehicles/demolition/desert_exits.h"
#include "vehicles/demolition/desert_hud.h"
#include "vehicles/demolition/desert_options.h"
#include "vehicles/demolition/desert_run.h"
#include "vehicles/demolition/desert_sounds.h"
#include "vehicles/demolition/manager.h"
#include "vehicles/fuel/engine_start_sounds.h"
#include "vehicles/fuel/fuel_counter.h"
#include "vehicles/fuel/fuel_dispenser.h"
#include "vehicles/fuel/fuel_level_gui_controller.h"
#include "vehicles/guns/car_shooting.h"
#include "vehicles/guns/car_shooting_demol.h"
#include "vehicles/guns/shell_blast.h"
#include "vehicles/hints/features_gui_controller.h"
#include "vehicles/hints/first_dialog.h"
#include "vehicles/hints/timed_hints.h"
#include "vehicles/radio/asset_car_radio.h"
#include "vehicles/radio/car_radio.h"
#include "vehicles/repair/car_repair_activator.h"
#include "vehicles/repair/car_repair_panel.h"
#include "vehicles/road/car_spawner.h"
#include "vehicles/road/endless_road.h"
#include "vehicles/road/environment_spawner.h"
#include "vehicles/road/move_object.h"
#include "vehicles/road/roadside_piece.h"

namespace rb {

// The strings are plain literals, so renaming a type leaves its string as it was; the two have to
// be compared by hand, letter case included, since names such as copLights and CarRadio follow no
// single style. WheelComponent has no line because it is a plain struct rather than a Component.
void RegisterVehicles(Registry& registry) {
  registry.Add<VehicleCamera>("VehicleCamera");
  registry.Add<VehicleControl>("VehicleControl");
  // Reads the speed from the VehicleControl on the same object, so a car needs both.
  registry.Add<VehicleDamage>("VehicleDamage");
  registry.Add<CarParts>("CarParts");
  registry.Add<BlinkingDamage>("BlinkingDamage");
  registry.Add<copLights>("copLights");
  registry.Add<ShowroomView>("ShowroomView");
  registry.Add<SteeringButtons>("SteeringButtons");
  registry.Add<stopTouchEvents>("stopTouchEvents");
  // ConfigureCar picks the normal or the no-fuel clip through SetEngineStartSound;
  // engineSoundStart is a separate type despite the similar name.
  registry.Add<SetEngineStartSound>("SetEngineStartSound");
  registry.Add<engineSoundStart>("engineSoundStart");
  registry.Add<FuelDispenser>("FuelDispenser");
  registry.Add<FuelLevelGUIController>("FuelLevelGUIController");
  registry.Add<ShellBlast>("ShellBlast");
  registry.Add<carShootingDemol>("carShootingDemol");
  registry.Add<CarRadio>("CarRadio");
  registry.Add<CarRepairActivator>("CarRepairActivator");
  // Works as a pair with carNearby, which calls ConfigureCar on entry and is called back from
  // Set_Player_Parent to clear the prompts.
  registry.Add<AddCarSimulator>("AddCarSimulator");
  registry.Add<carNearby>("carNearby");
  registry.Add<DesertHud>("DesertHud");
  registry.Add<DesertOptions>("DesertOptions");
  registry.Add<DesertRun>("DesertRun");
  registry.Add<DesertSounds>("DesertSounds");
  registry.Add<Manager>("Manager");
  registry.Add<FuelCounter>("FuelCounter");
  // This is the type that carNearby arms on entry and whose ammunition is saved on leaving a car,
  // not carShootingDemol above.
  registry.Add<carShooting>("carShooting");
  registry.Add<featuresGUIController>("featuresGUIController");
  // Started and stopped by carNearby; CarRadio above is a type of its own.
  registry.Add<AssetCarRadio>("AssetCarRadio");
  registry.Add<CarRepairPanel>("CarRepairPanel");
  registry.Add<MoveObject>("MoveObject");
  // From here to the end, several types have no header of their own name, deleteParticles,
  // moveroad and arrowsController among them, so look for them by type and not by file.
  registry.Add<deleteParticles>("deleteParticles");
  registry.Add<AddCar>("AddCar");
  registry.Add<moveroad>("moveroad");
  registry.Add<ScrollTexture>("ScrollTexture");
  registry.Add<Leapfrog>("Leapfrog");
  registry.Add<instantFinder>("instantFinder");
  registry.Add<FloatingOrigin>("FloatingOrigin");
  registry.Add<CarSpawner>("CarSpawner");
  registry.Add<EnvironmentSpawner>("EnvironmentSpawner");
  registry.Add<destroyBuildings>("destroyBuildings");
  registry.Add<destroyBuildingsAlpha>("destroyBuildingsAlpha");
  registry.Add<obstacle_deleter>("obstacle_deleter");
  registry.Add<objectsOverlapDestroy>("objectsOverlapDestroy");
  registry.Add<DesertExits>("DesertExits");
  registry.Add<firstDialog>("firstDialog");
  registry.Add<TimedHints>("TimedHints");
  registry.Add<arrowsController>("arrowsController");
}

}  // namespace rb
