#include "drive/commands/chauffeur.h"

#include "drive/commands/finger.h"
#include "drive/widgets.h"
#include "platform/base/error.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scenes.h"
#include "vehicles/car/vehicle_control.h"
#include "vehicles/driving.h"

namespace rb {
namespace {

// Speeds are units a second.
constexpr float kCruise = 24;
constexpr float kCrawl = 6;
constexpr float kBraking = 9;  // what he reckons on, units a second squared
constexpr float kArrivalRadius = 3;
constexpr float kTriggerReach = 25;   // a dialog that opens this near to the goal is what he came for
constexpr float kStraightEnough = 4;  // degrees
constexpr int kFramesBetweenPlans = 20;
constexpr float kSecondsUntilBackingUp = 1.2f;
constexpr float kSecondsBackingUp = 1.4f;
constexpr float kSecondsUntilStuck = 25;

class Control {
 public:
  Control(std::string_view name, int finger) : button_(FindByName(name)), finger_(finger) {}

  bool shown() const { return button_ && button_->active(); }
  void Hold(bool held) {
    if (!held) {
      finger_.Lift();
    } else if (!finger_.down()) {
      finger_.Touch(FindTouchPoint("name:" + button_->name()));
    }
  }

 private:
  Ref<Object> button_;
  Finger finger_;
};

// The mesh's path hugs every corner, and a long car needs to swing wide.
std::vector<Vec3> PlanPath(Vec3 from, Vec3 to, float swing) {
  const std::vector<Vec3> tight = NavMesh::Of(Walker::kVehicles).FindPath(from, to).corners;
  std::vector<Vec3> wide = tight;
  for (size_t i = 1; i + 1 < tight.size(); ++i) {
    const Vec3 outward = Normalized(Normalized(tight[i] - tight[i - 1]) - Normalized(tight[i + 1] - tight[i]));
    wide[i] += Flat(outward) * swing;
  }
  return wide;
}

struct Outlook {
  Vec3 aim;        // a little way along the path
  float speed;     // at which the bends and the end can still be made
  float distance;  // to the end
};

Outlook LookAhead(std::vector<Vec3>& path, Vec3 here, float reach) {
  while (path.size() > 2 && glm::dot(Flat(here - path[1]), Flat(path[1] - path[0])) > 0) path.erase(path.begin());
  Outlook outlook{path.back(), kCruise, 0};
  Vec3 from = here;
  for (size_t i = std::min<size_t>(1, path.size() - 1); i < path.size(); from = path[i++]) {
    const Vec3 leg = Flat(path[i] - from);
    if (outlook.distance <= reach) outlook.aim = MoveTowards(from, path[i], reach - outlook.distance);
    outlook.distance += Length(leg);
    const float bend = i + 1 < path.size() ? Angle(leg, Flat(path[i + 1] - path[i])) : 180;
    const float through = Lerp(kCruise, kCrawl, bend / 50);
    outlook.speed = std::min(outlook.speed, std::sqrt(through * through + 2 * kBraking * outlook.distance));
  }
  return outlook;
}

}  // namespace

void DriveTo(Driver& driver, Ref<Object> goal, float seconds) {
  const Ref<Object> car = cars::Driven();
  const float length = car->Get<BoxCollider>()->size().z;
  Control forward("PedalForward", 910), back("PedalBack", 911), left("SteerLeft", 912), right("SteerRight", 913);
  std::vector<Vec3> path;
  float nearest = kInfinity, sinceProgress = 0, stalled = 0, backingUp = 0;
  bool arrived = false;

  for (int frame = 0; static_cast<float>(frame) * Driver::kFrame < seconds; ++frame) {
    if (!goal) return;
    const Vec3 here = car->position();
    const float away = Length(Flat(goal->position() - here));
    if (!forward.shown() || car->Get<Body>()->isKinematic() || cars::Driven() != car) {
      if (away < kTriggerReach) return;
      Fail("the driving controls were taken away, {:.0f} from the goal", away);
    }
    if (frame % kFramesBetweenPlans == 0) {
      if (auto planned = PlanPath(here, goal->position(), length / 4); !planned.empty()) path = std::move(planned);
      if (path.empty()) Fail("there is no way there by car");
    }

    const float speed = glm::dot(car->Get<Body>()->velocity(), car->forward());
    const Outlook outlook = LookAhead(path, here, length + std::abs(speed) / 4);
    if (outlook.distance < kArrivalRadius && away > kTriggerReach) Fail("the road ends {:.0f} from the goal", away);
    arrived = arrived || outlook.distance < kArrivalRadius;
    if (arrived && speed < 2) return;

    sinceProgress = outlook.distance < nearest - 1 ? 0 : sinceProgress + Driver::kFrame;
    if (sinceProgress == 0) nearest = outlook.distance;
    if (sinceProgress > kSecondsUntilStuck) Fail("stuck at {:.1f} {:.1f} {:.1f}", here.x, here.y, here.z);
    backingUp -= Driver::kFrame;
    stalled = std::abs(speed) < 1 && backingUp < 0 ? stalled + Driver::kFrame : 0;
    if (stalled > kSecondsUntilBackingUp) backingUp = kSecondsBackingUp;

    const float off = SignedAngle(Flat(car->forward()), Flat(outlook.aim - here));
    const float wanted = arrived ? 0 : std::min(outlook.speed, Lerp(kCruise, kCrawl, std::abs(off) / 35));
    const float turn = speed < -0.5f || backingUp > 0 ? -off : off;
    forward.Hold(backingUp < 0 && speed < wanted);
    back.Hold(backingUp > 0 || speed > wanted + 2);
    left.Hold(turn < -kStraightEnough);
    right.Hold(turn > kStraightEnough);
    driver.RunFrames(1);
  }
  Fail("out of time, {:.0f} away", Distance(goal->position(), car->position()));
}

}  // namespace rb
