#include "drive/commands/chauffeur.h"

#include "drive/commands/finger.h"
#include "drive/widgets.h"
#include "platform/base/error.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/body.h"
#include "platform/physics/queries.h"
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
constexpr float kSecondsUntilStalled = 1.5f;
constexpr float kSecondsUntilStuck = 40;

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

// How far the car's whole width can go along a heading.
float ClearRun(const Object& car, Vec3 heading, float most) {
  constexpr float kFeelerGap = 0.3f, kMargin = 0.3f, kGround = 0.6f;
  const BoxCollider& hull = *car.Get<BoxCollider>();
  const Vec3 bumper = car.ToWorld(hull.center() - kUp * (hull.size().y / 2 - 0.05f));
  const Vec3 across = glm::cross(kUp, heading);
  const float half = hull.size().x / 2 + kMargin;
  const LayerMask scenery = LayerMask::Of({"Default", "ShootableBuilding", "Props"});
  for (float x = -half; x <= half; x += kFeelerGap) {
    for (const float y : {0.0f, hull.size().y / 2}) {
      const auto hit = RaycastPast(car.Get<Body>(), bumper + across * x + kUp * y, heading, most, scenery);
      if (hit && hit->normal.y < kGround) most = hit->distance;
    }
  }
  return most;
}

// The mesh knows nothing of parked cars, nor of how wide this one is: the nearest heading that is really free.
Vec3 FreeHeading(const Object& car, Vec3 wanted, float run) {
  constexpr float kStep = 8, kWidest = 88;
  // Going round on the side that it already points to keeps it from dithering.
  const float side = SignedAngle(wanted, Flat(car.forward())) < 0 ? -1 : 1;
  for (float turn = 0; turn <= kWidest; turn += kStep) {
    for (const float way : {side, -side}) {
      const Vec3 heading = Euler(0, turn * way, 0) * wanted;
      if (ClearRun(car, heading, run) >= run) return heading;
    }
  }
  return wanted;
}

}  // namespace

void DriveTo(Driver& driver, Ref<Object> goal, float seconds) {
  const Ref<Object> car = cars::Driven();
  const float length = car->Get<BoxCollider>()->size().z;
  Control forward("PedalForward", 910), back("PedalBack", 911), left("SteerLeft", 912), right("SteerRight", 913);
  std::vector<Vec3> path;
  float nearest = kInfinity, sinceProgress = 0, stalled = 0;
  float backingUp = 0;  // units still to go
  bool arrived = false;
  Rng whim;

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
    stalled = std::abs(speed) < 1 ? stalled + Driver::kFrame : 0;
    backingUp += std::min(speed, 0.0f) * Driver::kFrame;
    if (stalled > kSecondsUntilStalled) {
      // Never quite the same way twice, or it could rock to and fro for ever.
      backingUp = backingUp > 0 ? 0 : length * whim.Range(0.3f, 1.2f);
      stalled = 0;
    }

    const float run = std::min(length + 2 + std::abs(speed) / 2, std::max(away, length / 2));
    const Vec3 heading = FreeHeading(*car, Normalized(Flat(outlook.aim - here)), run);
    const float off = SignedAngle(Flat(car->forward()), heading);
    const float wanted = arrived ? 0 : std::min(outlook.speed, Lerp(kCruise, kCrawl, std::abs(off) / 35));
    const float turn = speed < -0.5f || backingUp > 0 ? -off : off;
    forward.Hold(backingUp <= 0 && speed < wanted);
    back.Hold(backingUp > 0 || speed > wanted + 2);
    left.Hold(turn < -kStraightEnough);
    right.Hold(turn > kStraightEnough);
    driver.RunFrames(1);
  }
  Fail("out of time, {:.0f} away", Distance(goal->position(), car->position()));
}

}  // namespace rb
