#include "vehicles/car/vehicle_control.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/hub/hub_hud.h"
#include "core/hub/map_manager.h"
#include "core/layers.h"
#include "core/tags.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "platform/physics/wheel.h"
#include "platform/render/particles.h"
#include "platform/scene/schema.h"
#include "vehicles/car/vehicle_damage.h"
#include "vehicles/city/stop_touch_events.h"
#include "vehicles/demolition/desert_hud.h"
#include "vehicles/demolition/manager.h"
#include "vehicles/driving.h"
#include "world/civilians/civil_movement.h"

namespace rb {
namespace {

// The share of its torque that the engine gives, at every 250 rpm.
constexpr std::array efficiencyTable = {0.6f, 0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f, 1.0f, 0.95f, 0.8f,
                                        0.7f, 0.6f,  0.5f, 0.45f, 0.4f, 0.36f, 0.33f, 0.3f, 0.2f, 0.1f,  0.05f};
constexpr float efficiencyTableStep = 250;
constexpr float kHighestRpm = 5500;
constexpr float kLimiterRpm = 5200;

constexpr float kSteerPerStep = 0.07f;
constexpr float kSteeringWheelTurn = -25;  // degrees at full lock
constexpr float kCoastingBrake = 1000;     // newton metres
constexpr float kAtRest = 1;               // km/h
constexpr float kLimiterBrake = 2000;
constexpr float kAirborneWeight = 5000;  // newtons for each wheel off the ground
constexpr float kLeastSlip = 0.01f;

constexpr float kNitroFromSpeed = 50;  // km/h
constexpr float kNitroTopSpeed = 300;
constexpr float kNitroMostSteer = 0.2f;
constexpr float kFullCharge = 100;
constexpr float kArmingCharge = 90;
constexpr float kFlameRate = 50;  // particles a second

constexpr float kOverturned = 70;  // degrees from upright
constexpr float kSecondsOnRoof = 3;
constexpr float kRightingForce = 500000;
constexpr float kBelly = 1;               // how far below its hull it looks for what it lies on
constexpr float kBellyProbes = 0.4f;      // units apart, the rays that look for it
constexpr float kSetDownGap = 0.5f;       // between it and what it lay on, once put down beside it
constexpr float kSameSpot = 0.01f;        // units apart
constexpr float kFarthestSetDown = 10;    // units: past another car, but not the length of a wall or the ground
constexpr float kKerb = 0.4f;             // as high as it may come down onto or over, clear of the ground's bumps
constexpr float kSideIn = 0.1f;           // units within its sides that room is looked for
constexpr float kLeapAside = 4.5f;        // units a second, for someone in the way
constexpr float kPersonHalfWidth = 0.5f;  // units
// With a road's 0.6 it rubs at 0.4, as a car's roof or side does on tarmac.
constexpr float kTippedFriction = 0.27f;

}  // namespace

void VehicleControl::Describe(Schema<VehicleControl>& type) {
  type.Field("activeControl", &VehicleControl::activeControl)
      .Field("particle_hood_off", &VehicleControl::particle_hood_off)
      .Field("myPositionBikeX", &VehicleControl::myPositionBikeX)
      .Field("zombieSpeedToKill", &VehicleControl::zombieSpeedToKill)
      .Field("car_lights", &VehicleControl::car_lights)
      .Field("car_lights_back", &VehicleControl::car_lights_back)
      .Field("carWheels", &VehicleControl::carWheels)
      .Field("carLights", &VehicleControl::carLights)
      .Field("carSounds", &VehicleControl::carSounds)
      .Field("carParticles", &VehicleControl::carParticles)
      .Field("carSetting", &VehicleControl::carSetting)
      .Shown("speed", &VehicleControl::speed)
      .Shown("currentGear", &VehicleControl::currentGear)
      .Shown("motorRPM", &VehicleControl::motorRPM)
      .Shown("powerShift", &VehicleControl::powerShift)
      .Shown("grounded", &VehicleControl::grounded)
      .Shown("paused", &VehicleControl::paused)
      .Operation("StopPointEventsWhenCrash", &VehicleControl::StopPointEventsWhenCrash)
      .Operation("AccelZero", &VehicleControl::AccelZero)
      .Operation("StopAfterCrash", &VehicleControl::StopAfterCrash)
      .Operation("UnStopAfterWatchVideo", &VehicleControl::UnStopAfterWatchVideo)
      .Operation("CheckIfCrashed_No", &VehicleControl::CheckIfCrashed_No);
}

void VehicleControl::OnCreate() {
  Instance = this;
  myRigidbody = Get<Body>();
  hull = Get<BoxCollider>();
  if (hull) hullFriction = hull->friction();
  myRigidbody->SetCenterOfMass(carSetting.shiftCentre);
  myPositionBike = position();
  myRotationBike = object().rotation();
  playerPosXstatic = position().x;
  LimitForwardSpeed_onStart = carSetting.LimitForwardSpeed;
  if (cars::IsDark()) CarLights_On();
  NeutralGear = !carSetting.automaticGear;
  if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->localEulerAngles();

  const ConnectWheel& models = carWheels.wheels;
  const std::array inOrder = {models.frontRight, models.frontLeft, models.backRight, models.backLeft};
  for (size_t i = 0; i < wheels.size(); ++i) {
    const bool front = i < 2;
    wheels[i].maxSteer = front ? carSetting.maxSteerAngle : 0;
    wheels[i].drive = front ? models.frontWheelDrive : models.backWheelDrive;
    wheels[i].Mount(object(), *inOrder[i], carWheels.setting, carSetting);
  }
  if (cars::InCity()) mapManager::FollowPause(this);
}

// Wheels keep their last orders, so a car that nobody drives is left parked. The nitro button is every car's, so one
// that is driven again tells it afresh, as a new car does.
void VehicleControl::OnDisable() {
  speed = lastSpeed = 0;
  NOSenabled = false;
  for (WheelComponent& corner : wheels) {
    corner.StopSkid();
    if (!corner.collider) continue;
    corner.collider->SetMotorTorque(0);
    corner.collider->brakeTorque = carSetting.brakePower;
  }
  for (const Ref<Particles>& flame : carParticles.shiftParticles) {
    if (flame) flame->rate = 0;
  }
}

void VehicleControl::OnFrame() {
  if (!cars::InCity()) playerPosXstatic = position().x;
}

void VehicleControl::OnStep() {
  if (paused) return;
  speed = Length(myRigidbody->velocity()) * kKmhPerUnit;
  if (speed < lastSpeed - 10 && slip < 10) slip = lastSpeed / 15;  // a crash makes the tyres slide
  lastSpeed = speed;

  ReadControls();
  if (carSetting.automaticGear) ChooseGear();
  AnnounceNitro();
  if (speed < 1) Backward = true;
  if (currentGear != 0) {
    Backward = false;
  } else if (Backward && speed < carSetting.gears[0] * -10) {
    accel = -accel;
  }
  for (const Ref<Object>& light : carLights.BrakeLights) light->SetActive(brake || accel < 0);
  for (const Ref<Object>& light : carLights.ReverseLights) light->SetActive(speed > 2 && currentGear == 0);
  wantedRPM = Lerp(wantedRPM, kHighestRpm * accel, 0.1f);

  float rpmSum = 0;
  int driven = 0;
  wheelDown = false;
  for (WheelComponent& corner : wheels) {
    Wheel& wheel = *corner.collider;
    if (corner.drive) {
      rpmSum += NeutralGear || (brake && currentGear <= 1) ? accel * carSetting.idleRPM : wheel.rpm();
      ++driven;
    }
    const bool braked = ApplyBrake(corner);
    wheel.forwardFriction.stiffness = carSetting.stiffness / std::max(slip, kLeastSlip);
    wheel.sidewaysFriction.stiffness = wheel.forwardFriction.stiffness;
    wheel.sidewaysFriction.extremumSlip = std::abs(steer) + 0.2f;
    BurnNitro();
    corner.PoseModel(braked, carWheels.setting.showsSteering);
    corner.UpdateSkid({speed, accel, brake}, carParticles.brakeParticlePerfab, carSetting.hitGround);
    grounded = wheel.groundHit().has_value();
    wheelDown = wheelDown || grounded;
    if (!grounded) myRigidbody->AddForce(-kUp * kAirborneWeight);
  }

  const float wheelRpm = rpmSum / static_cast<float>(std::max(driven, 1));
  motorRPM = Lerp(motorRPM, std::abs(wheelRpm * carSetting.gears[currentGear]), 0.05f);
  if (motorRPM > kHighestRpm) motorRPM = kLimiterRpm;
  for (WheelComponent& corner : wheels) {
    if (corner.drive) ApplyMotor(corner);
    ApplySteering(corner);
  }

  RubWhenTipped();
  // In the desert too, whose driver cannot get out of a car that has rolled over.
  if (cars::InCity() || Manager::Instance) CheckRoof();
  if (const auto damage = Get<VehicleDamage>(); !cars::InCity() && damage && damage->isCollidingScratch) {
    if (speed <= VehicleDamage::kScratchSpeed) {
      damage->StopScratchParticle();
      damage->StopScratchSound();
    }
  }
  carSounds.FollowEngine(motorRPM, accel, carSetting);
}

void VehicleControl::ReadControls() {
  if (activeControl) {
    accel = accelFwd != 0 ? accelFwd : accelBack;
    steer = MoveTowards(steer, steerAmount, kSteerPerStep);
  } else {
    steer = accel = 0;
    shift = brake = false;
  }
  if (!carWheels.wheels.frontWheelDrive && !carWheels.wheels.backWheelDrive) accel = 0;
  if (carSetting.carSteer) {
    carSetting.carSteer->SetLocalRotation(Euler(steerCurAngle + kForward * (steer * kSteeringWheelTurn)));
  }
}

void VehicleControl::ChooseGear() {
  const bool creeping = speed < 5;
  if (currentGear == 0 && accel > 0 && creeping) {
    ShiftUp();
  } else if (currentGear == 1 && accel < 0 && creeping) {
    ShiftDown();
  } else if (motorRPM > carSetting.shiftUpRPM && accel > 0 && speed > 10 && !brake) {
    ShiftUp();
  } else if (motorRPM < carSetting.shiftDownRPM && currentGear >= 2) {
    ShiftDown();
  }
}

void VehicleControl::ShiftUp() {
  if (Time::sinceSceneLoad() < shiftDelay || currentGear + 1 >= std::ssize(carSetting.gears)) return;
  ++currentGear;
  shiftDelay = Time::sinceSceneLoad() + 1;
  carSounds.NoteGearChange(1.5f);
}

void VehicleControl::ShiftDown() {
  if (Time::sinceSceneLoad() < shiftDelay || currentGear == 0) return;
  --currentGear;
  shiftDelay = Time::sinceSceneLoad() + 0.1f;
  carSounds.NoteGearChange(2);
}

void VehicleControl::AnnounceNitro() {
  const bool available = speed >= kNitroFromSpeed && shifmotor;
  if (available != NOSenabled) return;
  NOSenabled = !available;
  if (Manager::Instance) {
    available ? Manager::Instance->hud->NOSEnabled() : Manager::Instance->hud->NOSDisabled();
  } else if (mapManager::Instance) {
    available ? mapManager::Instance->hud->WheelieEnabledMap() : mapManager::Instance->hud->WheelieDisabledMap();
  }
}

bool VehicleControl::ApplyBrake(WheelComponent& corner) {
  if (accel >= 0 && !brake) {
    // At rest, left as a parked car is: engine braking alone lets a heavy car run away down a hill.
    const float coasting = speed < kAtRest && accel == 0 ? carSetting.brakePower : kCoastingBrake;
    corner.collider->brakeTorque = accel == 0 || NeutralGear ? coasting : 0;
    slip = Lerp(slip, speed <= 0 ? kLeastSlip : speed <= 100 ? 1.5f : std::abs(steer) + 1, 0.02f);
    return false;
  }
  if (accel >= 0 && corner.front()) return false;  // the handbrake
  slip = brake && accel > 0 ? Lerp(slip, 5.0f, accel * 0.01f) : Lerp(slip, 1.0f, speed > 1 ? 0.002f : 0.02f);
  wantedRPM = 0;
  corner.collider->brakeTorque = carSetting.brakePower;
  return true;
}

// Runs once for each wheel: a full charge burns for 2.5 s, and takes 5 s to come back.
void VehicleControl::BurnNitro() {
  const bool burning =
      shift && currentGear >= 1 && speed > kNitroFromSpeed && shifmotor && std::abs(steer) < kNitroMostSteer;
  if (burning) {
    if (powerShift == 0) shifmotor = false;
    powerShift = MoveTowards(powerShift, 0, 10 * Time::kStep);
  } else {
    if (powerShift > kArmingCharge) shifmotor = true;
    powerShift = MoveTowards(powerShift, kFullCharge, 5 * Time::kStep);
  }
  const bool boosting = burning && powerShift > 0;
  carSetting.LimitForwardSpeed = burning ? kNitroTopSpeed : LimitForwardSpeed_onStart;
  curTorque = boosting ? carSetting.shiftPower : carSetting.carPower;
  carSounds.FollowNitro(burning);
  for (size_t i = 0; i < carParticles.shiftParticles.size(); ++i) {
    float& rate = carParticles.shiftParticles[i]->rate;
    rate = Lerp(rate, boosting && (i == 0 || !particle_hood_off) ? kFlameRate : 0, 10 * Time::kStep);
  }
}

void VehicleControl::ApplyMotor(WheelComponent& corner) const {
  Wheel& wheel = *corner.collider;
  if (std::abs(wheel.rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
    wheel.SetMotorTorque(0);
  } else if (speed < (currentGear == 0 ? carSetting.LimitBackwardSpeed : carSetting.LimitForwardSpeed)) {
    const size_t band = std::min(static_cast<size_t>(motorRPM / efficiencyTableStep), efficiencyTable.size() - 1);
    // It builds up to ten times this.
    const float torque = carSetting.gears[currentGear] * curTorque * efficiencyTable[band];
    wheel.SetMotorTorque(torque + 0.9f * wheel.motorTorque());
  } else {
    wheel.SetMotorTorque(0);
    wheel.brakeTorque = kLimiterBrake;
  }
}

void VehicleControl::ApplySteering(WheelComponent& corner) const {
  float& angle = corner.collider->steerAngle;
  const float most = carSetting.maxSteerAngle, wanted = steer * corner.maxSteer;
  angle = brake ? Lerp(angle, wanted, 0.02f) : wanted / std::max(std::min(speed / most, most), 1.0f);
}

// Tipped over any way, so that one left standing on its nose against a wall comes back too.
void VehicleControl::CheckRoof() {
  const bool over = Angle(object().up(), kUp) > kOverturned;
  carOnTheRoof = !grounded && speed < 1 && over;
  if (carOnTheRoof && !stopMassRest) Run(RestCar_Count());

  // Upright but lying on its belly on something, another car most often, with no wheel on the ground to drive it
  // off: once it has lain there as long as one on its roof waits, it is put down beside it.
  // A ride holds its car kinematic, wheels down or not. One that teeters on a small block twitches now and then, which
  // only pauses the wait: a wheel on the ground ends it.
  if (over || wheelDown || myRigidbody->isKinematic()) {
    strandedFor = 0;
  } else if (speed < 1) {
    strandedFor += Time::kStep;
  }
  // Walled in, it stays where it lies rather than being hopped on the spot for good.
  if (strandedFor >= kSecondsOnRoof && !cars::PlayerOnFoot()) {
    strandedFor = 0;
    if (SetDownBeside()) RestCar();
  }
}

// Off what it lies on, by the shortest way with room, so that it drops onto its wheels. Off the end of a long wall it
// would be carried far along it, and off the ground's own bounds anywhere. Room is looked for from its hull's height
// down to just over a kerb, along its middle and both its sides: lying high on another car, it would otherwise be
// passed over a low fence and land across it or beyond.
bool VehicleControl::SetDownBeside() {
  if (!hull) return true;
  const Collider::Bounds own = hull->bounds();
  // The highest thing under its hull, looked for all over it: a small block turned askew may lie under neither its
  // middle nor its corners.
  std::optional<RayHit> under;
  const Vec3 reach = hull->size() / 2.0f - kSideIn;
  for (float x = -reach.x; x <= reach.x; x += kBellyProbes) {
    for (float z = -reach.z; z <= reach.z; z += kBellyProbes) {
      const Vec3 from = own.center + object().right() * x + object().forward() * z;
      const std::optional<RayHit> hit =
          RaycastPast(myRigidbody.get(), from, -kUp, own.extents.y + kBelly, LayerMask::All());
      if (hit && (!under || hit->point.y > under->point.y)) under = hit;
    }
  }
  if (!under) return true;
  // Only the block of the city's scenery that it lies on: the bounds of all of them are the whole city's.
  const Collider::Bounds their = under->part;
  const Vec3 apart = Flat(own.center - their.center);
  const Vec3 away = Length(apart) > kSameSpot ? Normalized(apart) : object().right();
  const Vec3 aside = glm::cross(kUp, away);
  const LayerMask walls = LayerMask::Except({layers::kShootable, layers::kBot, layers::kHideInMap, layers::kCivilians,
                                             layers::kTransparentFx, layers::kPickup, layers::kPlayer, layers::kUi});
  const auto across = [](const Collider::Bounds& box, Vec3 way) {
    return std::abs(way.x) * box.extents.x + std::abs(way.z) * box.extents.z;
  };
  // Where a ray down from that point first meets something, what it lies on aside; its bottom when nothing is met.
  const float depth = own.extents.y + 2 * their.extents.y + kBelly;
  const auto floorBelow = [&](Vec3 point) {
    const std::optional<RayHit> hit = RaycastPast(myRigidbody.get(), point, -kUp, depth, walls);
    return hit ? hit->point.y : their.center.y - their.extents.y;
  };
  // A ray down from within what it lies on passes it, as every ray here passes what it starts in.
  const float ground = floorBelow(their.center);
  const auto roomFor = [&](Vec3 way, float shift) {
    const float landing = floorBelow(own.center + way * shift);
    if (landing > ground + kKerb) return false;  // on top of something
    const Vec3 side = glm::cross(kUp, way) * (across(own, glm::cross(kUp, way)) - kSideIn);
    for (const float height : {landing + kKerb, own.center.y}) {
      for (const Vec3 line : {Vec3(0), side, -side}) {
        const Vec3 from = Vec3(own.center.x, height, own.center.z) + line;
        if (RaycastPast(myRigidbody.get(), from, way, shift + across(own, way), walls)) return false;
      }
    }
    return true;
  };
  std::array<std::pair<float, Vec3>, 4> ways;
  for (size_t i = 0; const Vec3 way : {away, aside, -aside, -away}) {
    ways[i++] = {across(own, way) + across(their, way) - glm::dot(apart, way) + kSetDownGap, way};
  }
  std::ranges::stable_sort(ways, {}, &std::pair<float, Vec3>::first);
  bool walled = false;
  for (const auto& [shift, way] : ways) {
    if (shift > kFarthestSetDown) break;
    if (!roomFor(way, shift)) {
      walled = true;
      continue;
    }
    object().SetPosition(position() + way * shift);
    return true;
  }
  return !walled;
}

// Upright the hull is slippery, so that it glances off walls; on its roof or side the car would slide for half a
// minute on it before it came to rest and could be righted.
void VehicleControl::RubWhenTipped() {
  const bool over = Angle(object().up(), kUp) > kOverturned;
  if (!hull || std::exchange(tipped, over) == over) return;
  hull->SetFriction(over ? kTippedFriction : hullFriction);
}

Sequence VehicleControl::RestCar_Count() {
  stopMassRest = true;
  co_await Seconds(kSecondsOnRoof);
  if (carOnTheRoof) RestCar();
  stopMassRest = false;
}

void VehicleControl::RestCar() {
  if (cars::PlayerOnFoot()) return;
  myRigidbody->AddForce(kUp * kRightingForce);
  object().SetRotation(Euler(0, object().eulerAngles().y, 0));
}

void VehicleControl::OnTriggerEnter(Collider& other) {
  if (other.owner().IsOnLayer(layers::kCivilians)) {
    if (speed > kAtRest) return LeapAside(other.owner());
    // He came up to it while it stood: he gets out of the way once it moves off.
    bystanders.emplace_back(other.owner());
    return;
  }
  const bool walker = other.HasTag(tags::kZombie) ||
                      (other.HasTag(tags::kGrenadeZombie) && !other.object().IsOnLayer(layers::kZombieVehicle));
  // One in the way of the car he drives is left standing until the hull meets it, which runs it down and throws it
  // (see VehicleDamage): made loose here, it would take the car's way as a block of its weight and stop it in a crowd.
  // A car left rolling runs nobody down, and shoves them instead of passing through.
  if (!walker || speed <= static_cast<float>(zombieSpeedToKill) || cars::Driven() == &object()) return;
  if (const Ref<Body> body = other.Get<Body>()) body->SetKinematic(false);
}

void VehicleControl::OnTriggerStay(Collider& other) {
  if (speed <= kAtRest || bystanders.empty()) return;
  if (std::erase_if(bystanders, [&](const Ref<Object>& one) { return one.get() == &other.owner(); }) > 0) {
    LeapAside(other.owner());
  }
}

void VehicleControl::OnTriggerExit(Collider& other) {
  std::erase_if(bystanders, [&](const Ref<Object>& one) { return !one || one.get() == &other.owner(); });
}

// He leaps out of the way, to whichever side he is on; what he cannot clear before the car is on him, it throws him.
// It never stops for him, as it would for a wall.
void VehicleControl::LeapAside(Object& person) const {
  const Vec3 offset = person.position() - position(), right = object().right();
  const float across = glm::dot(offset, right);
  const Vec3 away = right * (across < 0 ? -1.0f : 1.0f);
  if (hull) {
    const float gap = std::abs(glm::dot(offset, object().forward())) - hull->size().z / 2 - kPersonHalfWidth;
    const float seconds = std::max(gap, 0.0f) * kKmhPerUnit / speed;
    const float shortBy = hull->size().x / 2 + kPersonHalfWidth - std::abs(across) - kLeapAside * seconds;
    if (shortBy > 0) person.SetPosition(person.position() + away * shortBy);
  }
  CivilMovement::Startle(person, away, kLeapAside);
}

void VehicleControl::StopPointEventsWhenCrash() {
  StopPointEventsWhenCrash_Fix();
  if (stopTouchEvents::Instance) stopTouchEvents::Instance->CallAllVehicles();
}

void VehicleControl::StopPointEventsWhenCrash_Fix() {
  accelFwd = accelBack = steerAmount = 0;
  shift = brake = false;
}

void VehicleControl::AccelZero() {
  accel = accelFwd = 0;
  brake = true;
}

void VehicleControl::StopAfterCrash() {
  myRigidbody->drag = 10000;
  accelFwd = accelBack = 0;
}

void VehicleControl::UnStopAfterWatchVideo() { myRigidbody->drag = 0; }

void VehicleControl::CheckIfCrashed_No() {
  constexpr float kAhead = 30;
  if (cars::InCity() || std::exchange(stopCheckCrash, true)) return;
  object().SetPose({myPositionBikeX - kAhead, myPositionBike.y, myPositionBike.z}, myRotationBike);
  crashCleared.Fire();
}

void VehicleControl::ReturnToLane() {
  object().SetPose({position().x, myPositionBike.y, myPositionBike.z}, myRotationBike);
  myRigidbody->SetVelocity(Vec3(0));
  myRigidbody->SetAngularVelocity(Vec3(0));
}

void VehicleControl::CarLights_On() {
  car_lights->Show();
  car_lights_back->Show();
}

// No step runs while it is paused, so `speed` keeps its value. The car goes on from rest. A ride that carries it holds
// it kinematic already, and lets it go itself.
void VehicleControl::Pause() {
  if (paused || cars::Driven() != &object()) return;
  paused = true;
  frozenByPause = !myRigidbody->isKinematic();
  myRigidbody->SetKinematic(true);
}

// The player may have left through the car panel meanwhile.
void VehicleControl::Resume() {
  if (std::exchange(paused, false) && std::exchange(frozenByPause, false)) myRigidbody->SetKinematic(false);
}

}  // namespace rb
