#include "platform/navigation/crowd.h"

#include <numeric>

namespace rb {
namespace {

constexpr float kCaution = 0.5f;     // the gap at which a walker begins to give way
constexpr float kOtherFloor = 2.5f;  // a greater difference in height is no meeting
constexpr float kEasing = 12;        // of the overlap, a second
constexpr float kToleratedOverlap = 0.02f;

constexpr float kBlockingOverlap = 0.08f;
constexpr float kAstir = 0.3f;  // units a second: slower, it is as good as standing

void HoldBack(Crowd::Member& self, const Crowd::Member& other) {
  const Vec3 between = Flat(other.position - self.position);
  const float overlap = self.radius + other.radius - Length(between);
  const Vec3 towards = Normalized(between);
  const float approach = glm::dot(self.wanted, towards);
  const float retreat = std::max(0.f, glm::dot(other.velocity, towards));
  if (overlap > 0 && approach > retreat) self.wanted *= Lerp(1.f, retreat / approach, overlap / kBlockingOverlap);
}

}  // namespace

void Crowd::Resolve(float deltaTime) {
  // A sweep along x. The order barely changes between frames, and ties go by index, so that runs repeat.
  if (byX_.size() != members.size()) {
    byX_.resize(members.size());
    std::iota(byX_.begin(), byX_.end(), 0);
  }
  const auto left = [this](uint32_t i) { return members[i].position.x - members[i].radius; };
  std::ranges::sort(byX_, {}, [&](uint32_t i) { return std::pair(left(i), i); });
  intents_.clear();
  meetings_.clear();
  swerved_.assign(members.size(), false);
  for (const Member& member : members) intents_.push_back(member.wanted);

  for (auto first = byX_.begin(); first != byX_.end(); ++first) {
    const Member& a = members[*first];
    for (auto second = first + 1; second != byX_.end() && left(*second) < a.position.x + a.radius + kCaution;
         ++second) {
      const Member& b = members[*second];
      const Vec3 between = b.position - a.position;
      const float reach = a.radius + b.radius + kCaution;
      if (LengthSquared(Flat(between)) >= reach * reach || std::abs(between.y) > kOtherFloor) continue;
      Avoid(*first, b, true, deltaTime);
      Avoid(*second, a, false, deltaTime);
      meetings_.emplace_back(*first, *second);
    }
  }
  // Giving way to one neighbour can lead into another.
  for (const auto& [a, b] : meetings_) {
    HoldBack(members[a], members[b]);
    HoldBack(members[b], members[a]);
  }
  // Hemmed in from several sides, a walker must not end up going backwards.
  for (size_t i = 0; i < members.size(); ++i) {
    if (glm::dot(members[i].wanted, intents_[i]) <= 0) members[i].wanted = Vec3(0);
    if (!swerved_[i]) members[i].swerve = 0;
  }
}

void Crowd::Avoid(uint32_t index, const Member& other, bool otherIsLater, float deltaTime) {
  Member& self = members[index];
  if (!self.movable) return;
  const Vec3 between = Flat(other.position - self.position);
  const float distance = Length(between);
  const Vec3 towards = distance > 1e-4f ? between / distance : otherIsLater ? kRight : -kRight;
  const float gap = distance - self.radius - other.radius;

  if (gap < -kToleratedOverlap)
    self.push += towards * ((gap + kToleratedOverlap) * Clamp01(kEasing * deltaTime) * (other.movable ? 0.5f : 1));

  // It may close in as fast as the other draws away, and a little more while there is room.
  const float approach = glm::dot(self.wanted, towards);
  const float retreat = std::max(0.f, glm::dot(other.velocity, towards));
  const float excess = (approach - retreat) * (1 - Clamp01(gap / kCaution));
  if (excess <= 0) return;
  self.wanted -= towards * excess;
  // Part of what is lost goes into a sidestep, or two who meet head on would stand for ever; behind a slower one
  // going its way, all of it, or a runner would keep a walker's pace at its back. With the goal itself in the way
  // there is nothing to get past.
  if (self.toGo > distance + other.radius) {
    const Vec3 side = glm::cross(kUp, towards);
    const bool overtaking = retreat > kAstir;
    float sign = glm::dot(intents_[index], side) < -1e-3f ? -1.f : 1.f;
    // Overtaking, it keeps to the side it took. Round those who stand it picks afresh, or it would circle them.
    if (overtaking) {
      const float rightward = glm::dot(side, glm::cross(intents_[index], kUp));
      if (self.swerve == 0) self.swerve = sign * rightward < 0 ? -1.f : 1.f;
      sign = rightward * self.swerve < 0 ? -1.f : 1.f;
      swerved_[index] = true;
    }
    self.wanted += side * (sign * excess * (overtaking ? 1.f : 0.5f));
  }
}

}  // namespace rb
