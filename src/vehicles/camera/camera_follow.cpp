#include "core/hub/hub_controls.h"
#include "core/hub/map_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
#include "vehicles/camera/vehicle_camera.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/driving.h"

namespace rb {
namespace {

constexpr float kTurnRate = 5;  // a second
constexpr float kCloseHeight = 0.99f;
constexpr float kWallGap = 1.5f;     // kept between the camera and a wall behind it
constexpr float kElbowRoom = 0.65f;  // on every other side: the corners of the near plane
constexpr float kSureMiss = 0.05f;   // beyond any error of the test for overlap
constexpr float kRetreatRate = 4;    // a second, once a wall is out of the way
constexpr float kClimb = 0.5f;       // on foot, the rise for each unit a wall takes off the distance

// The desert road runs along yaw 270.
constexpr float kLeastYaw = 220, kMostYaw = 330;
constexpr float kYawAfterLeft = 230, kYawAfterRight = 310;

float YawOf(const Pose& pose) { return EulerAngles(pose.rotation).y; }

}  // namespace

void VehicleCamera::OnLateFrame() {
  if (!isCameraActive || !target) return;
  if (bikeNumber == cars::kOnFoot) {
    FollowOnFoot();
  } else if (carScript) {
    ShowReadouts();
    FollowCar();
  }
}

VehicleCamera::OnFootAim VehicleCamera::AimOnFoot(const Pose& feet) const {
  if (SwitchCharacter == kChase) return {feet.position, Euler(Angle, YawOf(feet), 0), height};
  const bool swiping = mapManager::Instance->controls->GetJoystickMode() == HubControls::kSwipeAiming;
  const Pose point = cameraCharacterSwitchView.at(SwitchCharacter - 1)->DrawnPose();
  const Quat rotation = point.rotation * Euler(swiping ? Angle : 0, 0, 0);
  if (SwitchCharacter == kFirstPerson) return {point.position, rotation, std::nullopt};
  return {point.position, rotation, kCloseHeight};
}

void VehicleCamera::FollowOnFoot() {
  const bool swiping = mapManager::Instance->controls->GetJoystickMode() == HubControls::kSwipeAiming;
  const OnFootAim aim = AimOnFoot(target->DrawnPose());
  TurnTowards(aim.rotation, swiping ? swipeTurnRate : kTurnRate);
  if (aim.above) {
    StandBehind(aim.at, *aim.above);
  } else {
    object().SetPosition(aim.at);
  }
}

void VehicleCamera::FollowCar() {
  const Pose car = target->DrawnPose();
  const bool inLane = cars::InCity() || KeepToTheLane(car);
  if (Switch == kChase || Switch == kFarChase) {
    if (cars::InCity()) TurnTowards(Euler(Angle, YawOf(car), 0), kTurnRate);
    StandBehind(inLane ? car.position : target->position(), height);
  } else if (inLane) {
    const Pose mount = carScript->carSetting.cameraSwitchView.at(Switch - 1)->DrawnPose();
    TurnTowards(mount.rotation, kTurnRate);
    object().SetPosition(mount.position);
  }
}

bool VehicleCamera::KeepToTheLane(const Pose& car) {
  const float yaw = SmoothDampAngle(object().eulerAngles().y, YawOf(car), yVelocity, smooth, Time::delta());
  if (yaw >= kLeastYaw && yaw <= kMostYaw) {
    if (Switch == kChase) object().SetRotation(Euler(Angle, yaw, 0));
    return true;
  }
  object().SetRotation(Euler(Angle, yaw > kMostYaw ? kYawAfterRight : kYawAfterLeft, 0));
  yVelocity = 0;
  carScript->ReturnToLane();
  if (!audioSourceCam->isPlaying()) audioSourceCam->PlayOneShot(rotSound);
  return false;
}

Pose VehicleCamera::OnFootPose(const Pose& feet) const {
  // As FollowOnFoot places it once it has turned.
  const OnFootAim aim = AimOnFoot(feet);
  return {aim.above ? aim.at + kUp * *aim.above - aim.rotation * kForward * distance : aim.at, aim.rotation};
}

void VehicleCamera::TurnTowards(Quat rotation, float rate) {
  object().SetRotation(Slerp(object().rotation(), rotation, rate * Time::delta()));
}

// It jumps in ahead of a wall at once, and drifts back out.
void VehicleCamera::StandBehind(Vec3 feet, float above) {
  const Ref<Body> own = target->Get<Body>();
  const auto room = [&](Vec3 from, Vec3 direction, float most) {
    const auto hit = RaycastPast(own, from, direction, most, lineOfSightMask);
    return hit ? hit->distance : kInfinity;
  };
  const float low = std::min(above, 1.0f);  // within whatever is followed, so never in a wall
  const float headroom = room(feet + kUp * low, kUp, above);
  const Vec3 pivot = feet + kUp * std::clamp(low + headroom - kElbowRoom, low, above);

  const Vec3 back = -object().forward();
  const float wall = room(pivot, back, distance);
  const float allowed = std::min(std::max(wall - kWallGap, wall / 4), distance);
  clearDistance = std::min(allowed, Lerp(std::min(clearDistance, allowed), allowed, kRetreatRate * Time::delta()));

  Vec3 eye = pivot + back * clearDistance;
  // A tall car with its back to a wall is looked at from over its roof, not from inside.
  if (const Ref<BoxCollider> hull = target->Get<BoxCollider>()) {
    const float overRoof = feet.y + hull->center().y + hull->size().y / 2 + kWallGap - eye.y;
    const float lift =
        std::max(overRoof, 0.0f) * Clamp01((hull->size().z / 2 + 2 * kWallGap - clearDistance) / kWallGap);
    eye.y += std::min(lift, std::max(room(eye, kUp, lift + kElbowRoom) - kElbowRoom, 0.0f));
  }
  // Pulled in close behind him, it climbs to look on past his head instead of into the back of it.
  if (bikeNumber == cars::kOnFoot) {
    const float climb = kClimb * std::max(distance - clearDistance, 0.0f);
    eye.y += std::min(climb, std::max(room(eye, kUp, climb + kElbowRoom) - kElbowRoom, 0.0f));
  }
  // In the open nothing is within reach of the corners, and no ray need be cast to find that out.
  if (CheckSphere(eye, kElbowRoom + kSureMiss, lineOfSightMask, Triggers::kIgnore)) {
    for (const Vec3 side : {object().right(), -object().right(), kUp, -kUp}) {
      eye -= side * std::max(kElbowRoom - room(eye, side, kElbowRoom), 0.0f);
    }
  }
  object().SetPosition(eye);
}

}  // namespace rb
