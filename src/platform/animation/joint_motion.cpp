/*
 * Bakes the joint curves of a clip into evenly spaced frames. The constructor reads the curves and
 * mirrors them, then poses the clip's rig frame by frame in a Stance, where arms are solved and
 * aimed joints turned, and files the resulting tracks by joint id. Playing a clip then costs a
 * blend of two frames. The work relies on the rig listing parents before their children.
 */
#include "platform/animation/joint_motion.h"

#include <array>
#include <map>
#include <optional>

#include "platform/animation/curve.h"
#include "platform/data/codec.h"
#include "platform/render/model.h"

namespace rb {
namespace {

constexpr float kFramesPerSecond = 48;
constexpr int kFewestFrames = 12, kMostFrames = 120;

enum Channel { kTurn, kOffset, kAim, kReach, kChannelCount };
constexpr std::array<std::string_view, kChannelCount> kChannelNames{"", ".offset", ".aim", ".reach"};

// The curves of one joint, which may be borrowed from its twin on the other side.
struct Source {
  // One slot for each Channel, in the order of kChannelNames; ReadSources uses a name's place
  // there as the index.
  std::array<std::optional<Curve>, kChannelCount> curves;
  bool mirrored = false;
  float phase = 0;

  bool Has(Channel channel) const { return curves[channel].has_value(); }
  Vec4 At(Channel channel, float time) const {
    if (!Has(channel)) return Vec4(0);
    // Without a phase the time goes in unwrapped, so that 1 still reads the end of the curve. With
    // a phase of 0.5, time 0.75 reads the curve at 0.25.
    const Vec4 value = curves[channel]->At(phase == 0 ? time : Repeat(time + phase, 1));
    if (!mirrored) return value;
    // Mirroring from left to right flips x for places, and the turns about y and z for rotations.
    // The fourth number of a reach, its swivel, keeps its sign, because Reach applies the side
    // itself.
    return value * (channel == kOffset || channel == kReach ? Vec4(-1, 1, 1, 1) : Vec4(1, -1, -1, 1));
  }
};
using Sources = std::map<std::string, Source, std::less<>>;

Sources ReadSources(const Json& clip, bool loop) {
  Sources sources;
  for (const auto& [key, keys] : clip["joints"].members()) {
    if (keys.isNull()) continue;
    InContext(key, [&, &key = key, &keys = keys] {
      // A key without a dot gives an empty suffix, which is the name of the turn channel.
      const size_t dot = std::min(key.find('.'), key.size());
      const auto channel = std::ranges::find(kChannelNames, std::string_view(key).substr(dot));
      if (channel == kChannelNames.end()) Fail("a joint has only .offset, .aim and .reach");
      sources[key.substr(0, dot)].curves[channel - kChannelNames.begin()] = Curve::Parse(keys.AsString(), loop);
    });
  }
  if (clip.Has("mirror")) {
    // Walks a copy, since the loop adds to the map. A left joint with any curve of its own is kept
    // as it is: try_emplace does not fill in its other channels.
    for (auto [name, source] : Sources(sources)) {
      if (!name.ends_with('R')) continue;
      source.mirrored = true;
      source.phase = clip["mirror"].AsFloat();
      sources.try_emplace(name.substr(0, name.size() - 1) + 'L', source);
    }
  }
  return sources;
}

// One frame of a clip on the model that it was written for.
class Stance {
 public:
  explicit Stance(const std::vector<Joint>& joints) : local(joints.size()), joints_(joints) {}

  // Multiplies the poses from the root down to the joint, so the joints above must already have
  // their final values in `local`.
  Pose InModel(int joint) const {
    if (joint < 0) return {};
    return InModel(joints_[joint].parent) * Pose{Bone(joint) + local[joint].offset, local[joint].rotation};
  }

  // Bends the two joints above `hand`, which hang straight down at rest, to put it at `target`. The elbow points down
  // and a little outward, or further out by `swivel` degrees.
  void Reach(int hand, Vec3 target, float swivel) {
    const int elbow = joints_[hand].parent, shoulder = joints_[elbow].parent;
    const float upper = Length(Bone(elbow)), lower = Length(Bone(hand));
    const Vec3 way = target - InModel(shoulder).position, along = Normalized(way);
    // Keeps the triangle of the two bones and the distance solvable. Bones of 0.3 and 0.25 allow
    // 0.06 to 0.549; for a target further off, the arm points at it, almost straight.
    const float distance = std::clamp(Length(way), std::abs(upper - lower) + 0.01f, upper + lower - 0.001f);
    const Quat trunk = InModel(joints_[shoulder].parent).rotation;
    const float side = joints_[shoulder].pivot.x < 0 ? -1 : 1;
    const Vec3 hint = AngleAxis(swivel * side, along) * (trunk * Vec3(0.4f * side, -1, -0.5f));
    // Takes out the part of the hint that runs along the line to the target, which leaves the
    // direction in which the elbow stands off from that line.
    const Vec3 outward = Normalized(hint - along * glm::dot(hint, along));

    const float lift = AngleBetween(upper, distance, lower);
    const Vec3 upperWay = along * std::cos(lift) + outward * std::sin(lift);
    // At a right angle to the upper arm, in the plane of the bend, so the elbow can bend about its
    // own x axis alone.
    const Vec3 front = along * std::sin(lift) - outward * std::cos(lift);
    // The upper arm hangs down at rest, so its up axis points against its way. The trunk's
    // rotation is taken off because `local` is relative to the parent.
    local[shoulder].rotation = glm::conjugate(trunk) * LookRotation(front, -upperWay);
    // A straight arm has 180 degrees between its bones and needs no turn. Two bones of length 1
    // with the target at 1.414 have 90, which gives a turn of -90.
    local[elbow].rotation = Euler(Degrees(AngleBetween(upper, lower, distance)) - 180, 0, 0);
  }

  std::vector<JointMotion::Sample> local;

 private:
  // In a triangle, between the sides `a` and `b`; radians.
  static float AngleBetween(float a, float b, float opposite) {
    return std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.f, 1.f));
  }
  Vec3 Bone(int joint) const {
    const int parent = joints_[joint].parent;
    return joints_[joint].pivot - (parent < 0 ? Vec3(0) : joints_[parent].pivot);
  }

  const std::vector<Joint>& joints_;
};

}  // namespace

int JointId(std::string_view name) {
  // Ids count up from 0 in the order in which names are first asked for, so they can index a
  // vector but differ from run to run if that order does.
  static std::map<std::string, int, std::less<>> ids;
  const auto found = ids.find(name);
  return found != ids.end() ? found->second : ids.emplace(name, static_cast<int>(ids.size())).first->second;
}

JointMotion::JointMotion(const Json& clip, float length, bool loop) {
  const Sources sources = ReadSources(clip, loop);
  // A clip that moves no joints needs no rig.
  if (sources.empty()) return;
  const Asset<Model> rig(clip.Need("rig").AsString());
  const std::vector<Joint>& joints = rig->mesh.joints;

  std::vector<const Source*> sourceOf(joints.size());
  std::vector<bool> moved(joints.size());
  for (const auto& [name, source] : sources) {
    const int joint = rig->mesh.FindJoint(name);
    if (joint < 0) Fail("\"{}\" has no joint \"{}\"", rig.name(), name);
    sourceOf[joint] = &source;
    moved[joint] = true;
    if (!source.Has(kReach)) continue;
    const int elbow = joints[joint].parent;
    if (elbow < 0 || joints[elbow].parent < 0) Fail("\"{}\" needs two joints above it to reach", name);
    // Reach turns these two as well, so they need tracks even without curves of their own.
    moved[elbow] = moved[joints[elbow].parent] = true;
  }

  // A length of 0.5 gives 24 gaps and so 25 frames, with one at each end. The lower limit also
  // gives Track::At the two frames that it needs.
  const int gaps = std::clamp(RoundToInt(length * kFramesPerSecond), kFewestFrames, kMostFrames);
  std::vector<Track> tracks(joints.size());
  for (int frame = 0; frame <= gaps; ++frame) {
    const float time = static_cast<float>(frame) / static_cast<float>(gaps);
    Stance stance(joints);
    for (int joint = 0; joint < std::ssize(joints); ++joint) {
      const Source* source = sourceOf[joint];
      if (!source) continue;
      // Comes before the hand's own pose is set, and replaces any rotation that the curves gave
      // the elbow and shoulder.
      if (source->Has(kReach)) stance.Reach(joint, source->At(kReach, time), source->At(kReach, time).w);
      stance.local[joint] = {Euler(source->At(kTurn, time)), source->At(kOffset, time)};
      if (source->Has(kAim)) {
        stance.local[joint].rotation =
            glm::conjugate(stance.InModel(joints[joint].parent).rotation) * Euler(source->At(kAim, time));
      }
    }
    // A second pass, because a reach changes joints that come earlier in the list. Aimed rotations
    // are stored in the model's space, so that playback can hold them against whatever moves the
    // joints above.
    for (int joint = 0; joint < std::ssize(joints); ++joint) {
      Track& track = tracks[joint];
      track.aimed = sourceOf[joint] && sourceOf[joint]->Has(kAim);
      track.frames.push_back(stance.local[joint]);
      if (track.aimed) track.frames.back().rotation = stance.InModel(joint).rotation;
    }
  }

  for (size_t joint = 0; joint < joints.size(); ++joint) {
    if (!moved[joint]) continue;
    const auto id = static_cast<size_t>(JointId(joints[joint].name));
    // Ids are shared by all models, so gaps are left for joints that this clip does not move; Find
    // returns null for them.
    if (tracks_.size() <= id) tracks_.resize(id + 1);
    tracks_[id] = std::move(tracks[joint]);
  }
}

JointMotion::Sample JointMotion::Track::At(float time) const {
  const float place = time * static_cast<float>(frames.size() - 1);
  // At time 1 the place is the last frame, which has no next one; the limit makes it the end of
  // the last gap.
  const size_t index = std::min(static_cast<size_t>(place), frames.size() - 2);
  const Sample &from = frames[index], &to = frames[index + 1];
  const float t = place - static_cast<float>(index);
  return {Blend(from.rotation, to.rotation, t), from.offset + (to.offset - from.offset) * t};
}

}  // namespace rb
