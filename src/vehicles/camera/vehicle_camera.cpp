/*
 * Chooses what the camera rig follows and from which view, and saves that choice. Target_Choose
 * sets the target, distance, height and pitch from the selected car or the player on foot;
 * SwitchView_Choose and Speedometer_Choose then pick up the car's control and dashboard, and both
 * rely on the bikeNumber it stored. Switch is the current car view and SwitchCharacter the one on
 * foot, and each has its own saved keys. A crash changes Switch for a while without touching the
 * saved key, which is how the view is found again afterwards.
 */
#include "vehicles/camera/vehicle_camera.h"

#include "garage/skins/skins_controller_level.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/scene/schema.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/driving.h"
#include "world/interiors/enter_building.h"
#include "world/map/touch_camera.h"

namespace rb {
namespace {

constexpr int kSavedViews = 5;
// Anything nearer than the near plane is cut away, so views with geometry close to the lens need a
// smaller value.
constexpr float kUsualNearPlane = 0.5f;
constexpr float kCockpitNearPlane = 0.2f;
constexpr float kFirstPersonNearPlane = 0.1f;
constexpr float kCloseDistance = 3.29f;
constexpr float kPipeReach = 1.11f;  // the first-person view stands this much further forward with the pipe
constexpr float kCrashDrag = 5;

// Of the keys `prefix`0 to 4, leaves only `key`.
void SaveChoice(std::string_view prefix, std::string_view key, std::string_view marker) {
  // The new key is itself among those deleted, so it must be written after the loop. OnStart looks
  // only for a key's presence, so a stale one could win.
  for (int i = 0; i < kSavedViews; ++i) Prefs::Delete(fmt::format("{}{}", prefix, i));
  Prefs::SetString(key, marker);
}

}  // namespace

// The entries under Shown are state that the methods change while running, not settings.
void VehicleCamera::Describe(Schema<VehicleCamera>& type) {
  type.Field("cars", &VehicleCamera::cars_)
      .Optional("playerTarget", &VehicleCamera::playerTarget)
      .Field("onFoot", &VehicleCamera::onFoot)
      .Field("cameraCharacterSwitchView", &VehicleCamera::cameraCharacterSwitchView)
      .Field("smooth", &VehicleCamera::smooth)
      .Field("distance_long_value", &VehicleCamera::distance_long_value)
      .Field("swipeTurnRate", &VehicleCamera::swipeTurnRate)
      .Field("lineOfSightMask", &VehicleCamera::lineOfSightMask)
      .Field("speedText", &VehicleCamera::speedText)
      .Field("SpeedometerGUI", &VehicleCamera::SpeedometerGUI)
      .Field("sheriffHorn", &VehicleCamera::sheriffHorn)
      .Field("Cam_Moto", &VehicleCamera::Cam_Moto)
      .Optional("Cam_Map", &VehicleCamera::Cam_Map)
      .Optional("touchcamera", &VehicleCamera::touchcamera)
      .Field("audioSourceCam", &VehicleCamera::audioSourceCam)
      .Field("rotSound", &VehicleCamera::rotSound)
      .Field("horn_car", &VehicleCamera::horn_car)
      .Shown("target", &VehicleCamera::target)
      .Shown("Angle", &VehicleCamera::Angle)
      .Shown("Switch", &VehicleCamera::Switch)
      .Shown("SwitchCharacter", &VehicleCamera::SwitchCharacter)
      .Shown("PLValue", &VehicleCamera::PLValue)
      .Shown("mapcamSwitch", &VehicleCamera::mapcamSwitch)
      .Shown("isCarCamChooseOn", &VehicleCamera::isCarCamChooseOn)
      .Shown("isCrashedCar", &VehicleCamera::isCrashedCar)
      .Operation("CameraSwitch", &VehicleCamera::CameraSwitch)
      .Operation("SwitchView_Character_Choose", &VehicleCamera::SwitchView_Character_Choose)
      .Operation("Wait_Before_SmoothCam", &VehicleCamera::Wait_Before_SmoothCam)
      .Operation("CameraCrash", &VehicleCamera::CameraCrash)
      .Operation("CameraAfterCrash", &VehicleCamera::CameraAfterCrash)
      .Operation("SetDragToHigh", &VehicleCamera::SetDragToHigh)
      .Operation("SetDragToZero", &VehicleCamera::SetDragToZero)
      .Operation("MapCam_Switch", &VehicleCamera::MapCam_Switch)
      .Operation("MapCamOff", &VehicleCamera::MapCamOff)
      .Operation("MapCam", &VehicleCamera::MapCam)
      .Operation("MapCam_Off", &VehicleCamera::MapCam_Off)
      .Operation("CarAccelForward", &VehicleCamera::CarAccelForward)
      .Operation("CarAccelBack", &VehicleCamera::CarAccelBack)
      .Operation("CarSteer", &VehicleCamera::CarSteer)
      .Operation("CarHandBrake", &VehicleCamera::CarHandBrake)
      .Operation("CarShift", &VehicleCamera::CarShift)
      .Operation("Horn_Car", &VehicleCamera::Horn_Car)
      .Operation("PoliceLightSwitch", &VehicleCamera::PoliceLightSwitch);
}

// Switch is an index into this list, so its meaning depends on the place: index 1 is Switch_1 in
// the city but the cockpit, Switch_2, in the desert. Saving by key rather than by index lets a
// choice carry over between the two.
std::span<const VehicleCamera::View> VehicleCamera::Views() {
  static constexpr View kCity[] = {
      {"Switch_0", "sw0"}, {"Switch_1", "sw1"}, {"Switch_2", "sw2", true}, {"Switch_3", "sw3"}, {"Switch_4", "sw4"}};
  static constexpr View kDesert[] = {kCity[0], kCity[2], kCity[3]};
  if (cars::InCity()) return kCity;
  return kDesert;
}

void VehicleCamera::OnCreate() {
  Instance = this;
  isSignalOn = false;
  // The mount point's place is kept before FPS_Cam_Pipe_Fix can move it.
  if (cameraCharacterSwitchView.size() >= kFirstPerson) {
    originalPosCamFPS = cameraCharacterSwitchView[kFirstPerson - 1]->localPosition();
  }
}

void VehicleCamera::OnStart() {
  showsMph = Prefs::Has("MPH");
  const std::span<const View> views = Views();
  const auto saved = std::ranges::find_if(views, [](const View& view) { return Prefs::Has(view.key); });
  // A saved view that this place lacks, such as Switch_4 in the desert, falls back to the chase
  // view.
  Switch = saved == views.end() ? kChase : static_cast<int>(saved - views.begin());
  SpeedometerGUI->SetActive(!views[Switch].cockpit);
  if (views[Switch].cockpit) {
    Cam_Moto->nearClip = kCockpitNearPlane;
    Manage_Kratka_Car();
  }
  FPS_Cam_Pipe_Fix();
  // Target_Choose reads Switch, so the saved view has to be restored by now, and it sets the Angle
  // used for the rotation below.
  Target_Choose();
  SwitchView_Choose();
  Speedometer_Choose();
  if (target) object().SetRotation(Euler(Angle, target->eulerAngles().y, 0));
}

// Null on foot, and also when the selected entry of cars_ is empty, so callers must check.
Ref<CarParts> VehicleCamera::SelectedCar() const {
  const int index = cars::Selected();
  return index == cars::kOnFoot ? nullptr : cars_[index];
}

// With no car to follow, the player's own target and the onFoot settings are used.
void VehicleCamera::Target_Choose() {
  bikeNumber = cars::Selected();
  const Ref<CarParts> car = SelectedCar();
  const ChaseView& chase = car ? car->chase : onFoot;
  target = car ? &car->object() : playerTarget.get();
  // distance_onstart keeps the normal distance, which ShowView goes back to when the far chase
  // ends.
  distance = distance_onstart = !car && SwitchCharacter == kCloseBehind ? kCloseDistance : chase.distance;
  height = chase.height;
  Angle = cars::InCity() ? chase.cityAngle : chase.desertAngle;
  if (car && Switch == kFarChase) distance = distance_long_value;
}

void VehicleCamera::SwitchView_Choose() {
  // On foot carScript is left alone, so it still points to the car driven last.
  if (target && bikeNumber != cars::kOnFoot) carScript = target->Get<VehicleControl>();
}

void VehicleCamera::Speedometer_Choose() {
  // On foot the texts of the previous car are kept.
  if (bikeNumber == cars::kOnFoot || !cars_[bikeNumber]) return;
  speedometerTxt = cars_[bikeNumber]->speedometerTxt;
  gearTxt = cars_[bikeNumber]->gearTxt;
  // Makes ShowReadouts fill the new dashboard even if the speed equals the number last shown.
  shownSpeed = -1;
  sheriffHorn->SetActive(cars_[bikeNumber]->name() == cars::kSheriffName);
}

void VehicleCamera::CameraCheck_Nearplane() {
  if (cars::PlayerOnFoot()) {
    Cam_Moto->nearClip = SwitchCharacter == kFirstPerson ? kFirstPersonNearPlane : kUsualNearPlane;
  } else if (Switch != kChase) {
    Cam_Moto->nearClip = Views()[Switch].cockpit ? kCockpitNearPlane : kUsualNearPlane;
  }
}

void VehicleCamera::CameraSwitch() {
  if (cars::PlayerOnFoot()) return NextViewOnFoot();
  // Wraps round at the end of the list: from 4 to 0 in the city, from 2 to 0 in the desert.
  ShowView((Switch + 1) % static_cast<int>(Views().size()));
  // ShowView has already changed Switch, so this saves the new view.
  SaveChoice("Switch_", Views()[Switch].key, Views()[Switch].marker);
}

// Applies all that depends on a car view: distance, speedometer, near plane and cockpit parts. It
// does not save the choice.
void VehicleCamera::ShowView(int view) {
  Switch = view;
  const bool cockpit = Views()[view].cockpit;
  distance = view == kFarChase ? distance_long_value : distance_onstart;
  SpeedometerGUI->SetActive(!cockpit);
  Cam_Moto->nearClip = cockpit ? kCockpitNearPlane : kUsualNearPlane;
  cockpit ? Manage_Kratka_Car() : Manage_Kratka_All_ON();
}

// Goes round 0, 1, 2 and back to 0: chase, close behind, first person.
void VehicleCamera::NextViewOnFoot() {
  SwitchCharacter = (SwitchCharacter + 1) % (kFirstPerson + 1);
  distance = SwitchCharacter == kCloseBehind ? kCloseDistance : onFoot.distance;
  // Inside a building the near plane is left as it is.
  if (!enterBuilding::isInsideBuilding) CameraCheck_Nearplane();
  SaveChoice("SwitchCharacter_", fmt::format("SwitchCharacter_{}", SwitchCharacter),
             fmt::format("swc{}", SwitchCharacter));
  skinsControllerLevel& skins = *skinsControllerLevel::Instance;
  SwitchCharacter == kFirstPerson ? skins.SetDefaultSkin() : skins.SetStartSkin();
}

void VehicleCamera::SwitchView_Character_Choose() {
  if (Switch < 1 || Switch > std::ssize(cameraCharacterSwitchView)) return;
  const Object& point = *cameraCharacterSwitchView[Switch - 1];
  object().SetPose(point.position(), point.rotation());
}

// Always counts from the original position, so repeated calls do not push the view further and
// further forward.
void VehicleCamera::FPS_Cam_Pipe_Fix() {
  if (cameraCharacterSwitchView.size() < kFirstPerson) return;
  const float ahead = Prefs::Has("Weapon_1_Active") ? kPipeReach : 0;
  cameraCharacterSwitchView[kFirstPerson - 1]->SetLocalPosition(originalPosCamFPS + kForward * ahead);
}

void VehicleCamera::Manage_Kratka_Car() {
  // Everything is shown first, so parts hidden on a car used earlier do not stay hidden.
  Manage_Kratka_All_ON();
  if (const Ref<CarParts> car = SelectedCar()) {
    for (const Ref<Object>& part : car->cockpitParts) cars::SetShown(part, false);
  }
}

void VehicleCamera::Manage_Kratka_All_ON() {
  for (const Ref<CarParts>& car : cars_) {
    if (!car) continue;
    for (const Ref<Object>& part : car->cockpitParts) cars::SetShown(part, true);
  }
}

// Holds isCarCamChooseOn for half a second, in the city only.
void VehicleCamera::Wait_Before_SmoothCam() {
  if (!cars::InCity()) return;
  Cam_Car_On();
  CallAfter("Cam_Car_Off", 0.5f, &VehicleCamera::Cam_Car_Off);
}

void VehicleCamera::CameraCrash() {
  isCrashedCar = true;
  SetDragToHigh();
  // Views 2 and 3 give way to the far chase. Prefs are not written, so the player's choice
  // survives the crash.
  if (cars::InCity() && (Switch == 2 || Switch == 3)) Switch = kFarChase;
}

// Returns to view 2 or 3 if its key is the saved one. A player who had chosen the far chase has
// neither key and stays there.
void VehicleCamera::CameraAfterCrash() {
  isCrashedCar = false;
  SetDragToZero();
  // The desert's list ends at index 2, so Switch is not kFarChase there and the lookups below stay
  // within the city's list.
  if (Switch != kFarChase) return;
  for (const int view : {2, 3}) {
    if (Prefs::Has(Views()[view].key)) Switch = view;
  }
}

void VehicleCamera::SetDragToHigh() {
  // The drag slows the wreck's body until CameraAfterCrash sets it back to 0.
  if (carScript) carScript->Get<Body>()->drag = kCrashDrag;
}

void VehicleCamera::SetDragToZero() {
  if (carScript) carScript->Get<Body>()->drag = 0;
}

}  // namespace rb
