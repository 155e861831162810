/*
 * Plays a state machine, or a single clip wrapped as one, on an object. `OnLoaded` builds the
 * parts and binds the fields that the clips drive. Each late frame then measures the object's
 * movement for the machine's speed parameters, advances the playback, writes the driven fields,
 * moves the joint followers and last sends the events passed. `jumps` tells a running write that a
 * handler has changed the state under it.
 */
#include "platform/animation/animator.h"

#include <array>
#include <memory_resource>
#include <string>
#include <unordered_map>

#include "platform/animation/joint_follower.h"
#include "platform/animation/model_poser.h"
#include "platform/animation/object_drive.h"
#include "platform/animation/playback.h"
#include "platform/base/prefetch.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"

namespace rb {
namespace {

constexpr float kSpeedSmoothing = 12;  // per second; evens out frames in which no physics step fell
constexpr float kTeleportSpeed = 60;   // units a second

Sequence WaitForever() { co_await Seconds(kInfinity); }

std::unordered_map<std::string, uint64_t> scattered;  // figures of each name that took a point so far this run

// Where a scattered figure's loops start. Not from the run's generator nor from the object's number: either would let
// a figure added anywhere shift every crowd after it, and with them the fights. Only figures of the same name move.
float ScatterPoint(const std::string& name) {
  uint64_t seed = 0xcbf29ce484222325;  // FNV-1a
  for (const char c : name) seed = (seed ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  // The count gives each further figure of a name its own point. It is cleared at a new run, so
  // the same figures get the same points again.
  return Rng(seed + scattered[name]++ * 0x9e3779b97f4a7c15).Value();
}

// Layers are searched in order, so a state name used in two layers means the one in the
// lower-numbered layer.
std::pair<int, int> FindState(const StateMachine& machine, std::string_view name) {
  for (int layer = 0; layer < std::ssize(machine.layers); ++layer) {
    if (const int state = machine.layers[layer].FindState(name); state >= 0) return {layer, state};
  }
  Fail("the animator has no state \"{}\"", name);
}

}  // namespace

// What an animator holds once loaded. The order of the members matters: the playback is given
// `memory`, which uses `room`, and the poser is given the playback, so each must be built before,
// and destroyed after, what uses it. Moving `own` in leaves the machine where it is, so the
// `machine` reference still holds.
struct Animator::Parts {
  Parts(std::unique_ptr<StateMachine> own, const StateMachine& machine, float loopStart)
      : ownMachine(std::move(own)), playback(machine, loopStart, &memory), poser(playback) {}

  // The pointer lasts only until a drive is added, as the list may then move.
  ObjectDrive* FindDrive(const std::string& target) {
    const auto found = std::ranges::find(drives, target, &ObjectDrive::target);
    return found == drives.end() ? nullptr : &*found;
  }

  // A frame is bound by memory more than by work, and a crowd runs hundreds of animators: what each frame reads of
  // one lies together, the playback's lists in this block rather than anywhere on the heap.
  std::array<std::byte, 320> room;
  // When the room is used up, further blocks come from the default resource, and nothing is given
  // back before the whole resource is destroyed.
  std::pmr::monotonic_buffer_resource memory{room.data(), room.size()};
  std::unique_ptr<StateMachine> ownMachine;  // when it was written in place
  Playback playback;
  Vec3 lastPosition{0};
  Vec3 velocity{0};  // in the parent's space
  int jumps = 0;     // counts Play and the like, which a driven field's handler may call
  std::vector<const AnimationClip::Cue*> passed;
  std::vector<ObjectDrive> drives;
  std::vector<Ref<JointFollower>> followers;
  ModelPoser poser;
  bool held = false;  // disabled while its object was active
  SequenceRef witness;
};

void Animator::Describe(Schema<Animator>& type) {
  type.AtNewRun([] { scattered.clear(); });
  type.Field("machine", &Animator::machine_)
      .Field("clip", &Animator::clip_)
      .Field("overrides", &Animator::overrides_)
      .Field("parameters", &Animator::parameters_)
      .Optional("model", &Animator::model_)
      .Field("speed", &Animator::speed)
      .Field("unscaled", &Animator::unscaled_)
      .Field("scatter", &Animator::scatter_)
      .Shown("state", [](const Animator& animator) { return std::string(animator.state()); })
      .Operation("SetTrigger", &Animator::FireTrigger)
      .Operation("Play", &Animator::PlayFromStart);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Fails with the object's path if `OnLoaded` has not built the parts. Methods go through this
// first and may use `parts_` directly after it.
Animator::Parts& Animator::parts() const {
  if (!parts_) Fail("the animator of \"{}\" has no machine", object().path());
  return *parts_;
}

void Animator::OnLoaded() {
  if (machine_.isNull() && clip_.isNull()) Fail("an Animator needs a \"machine\" or a \"clip\"");
  std::unique_ptr<StateMachine> own;
  // With both given, the clip wins. It becomes the only state, "Default", of a machine made here,
  // so the rest of the code deals with machines alone.
  if (!clip_.isNull()) {
    const Json states = Json::MakeObject({{"Default", Json::MakeObject({{"clip", clip_}})}});
    own = std::make_unique<StateMachine>(Json::MakeObject({{"states", states}}));
  } else if (!machine_.isString()) {
    own = std::make_unique<StateMachine>(machine_);
  }
  const StateMachine& machine = own ? *own : *Asset<StateMachine>(machine_.AsString());
  // Has to come before the bindings, overrides and parameters below, which all work on the parts.
  parts_ = std::make_unique<Parts>(std::move(own), machine, scatter_ ? ScatterPoint(object().name()) : 0);

  for (const StateMachine::Slot& slot : machine.slots) BindDrives(slot.clip);
  for (const auto& [slot, clip] : overrides_.members()) {
    // A wrong name in the data fails here, whereas `Override` called from code passes over an
    // unknown slot.
    if (machine.FindSlot(slot) < 0) Fail("the machine has no clip \"{}\" to override", slot);
    Override(slot, Asset<AnimationClip>(clip.AsString()));
  }
  for (const auto& [name, value] : parameters_.members()) {
    if (machine.FindParameter(name) < 0) Fail("the machine has no parameter \"{}\"", name);
    // A bool is stored as 1 or 0, since parameters are set as floats.
    SetFloat(name, value.isBool() ? static_cast<float>(value.AsBool()) : value.AsFloat());
  }
  parts_->playback.Rewind();
}

// A target gets one drive however many clips move it, and drives are not removed when a clip is
// overridden.
void Animator::BindDrives(const AnimationClip* clip) {
  if (!clip) return;
  for (const AnimationClip::ObjectTrack& track : clip->objects) {
    if (!parts().FindDrive(track.target)) parts_->drives.emplace_back(object(), track.target);
  }
}

void Animator::OnEnable() {
  // Must come before `StopSequences`, which would end the witness: an animator that was merely
  // disabled would then look as if its object had been hidden, and lose its place.
  RewindIfHiddenWhileHeld();
  parts_->held = false;
  StopSequences();
  parts().poser.Attach(model_ ? *model_ : object());
  // Otherwise the way covered while disabled would count as one frame's movement.
  parts_->lastPosition = object().localPosition();
}

// A disabled component is not told when its object is deactivated, but its sequences end then.
void Animator::OnDisable() {
  // Hiding the object starts the animation over; disabling only the component holds it where it
  // is.
  if (!object().active()) return Rewind();
  parts().held = true;
  // This sequence does nothing but stay alive. If it has ended by the time the animator is used
  // again, the object was deactivated in between.
  parts_->witness = Run(WaitForever());
}

void Animator::RewindIfHiddenWhileHeld() {
  if (parts().held && !parts_->witness) Rewind();
}

// Counting a jump makes a `WriteObjects` in progress stop, should one of its handlers have led
// here.
void Animator::Rewind() {
  parts().held = false;
  parts().playback.Rewind();
  parts_->velocity = Vec3(0);
  ++parts_->jumps;
}

void Animator::SetFloat(std::string_view name, float value) {
  parts().playback.Set(parts().playback.machine().FindParameter(name), value);
}

float Animator::GetFloat(std::string_view name) const {
  return parts().playback.Get(parts().playback.machine().FindParameter(name));
}

void Animator::SetTrigger(std::string_view name) {
  parts().playback.Trigger(parts().playback.machine().FindParameter(name));
}

void Animator::Play(std::string_view name, float time) {
  // Settles a pending rewind first. Left for `OnEnable`, it would throw away the state entered
  // here.
  RewindIfHiddenWhileHeld();
  const auto [layer, state] = FindState(parts().playback.machine(), name);
  parts_->playback.Enter(layer, state, time, 0);
  ++parts_->jumps;
}

void Animator::CrossFade(std::string_view name, float fade) {
  RewindIfHiddenWhileHeld();
  const auto [layer, state] = FindState(parts().playback.machine(), name);
  const AnimationClip* clip = parts_->playback.ClipOf(layer, state);
  // `fade` is a share of the new clip's length: 0.25 of a clip of 2 seconds fades for half a
  // second. A state without a clip is entered at once.
  parts_->playback.Enter(layer, state, 0, clip ? fade * clip->length : 0);
  ++parts_->jumps;
}

std::string_view Animator::state(int layer) const {
  return parts().playback.machine().layers.at(layer).states[parts().playback.layer(layer).top().state].name;
}

float Animator::StateLength(int layer) const {
  const AnimationClip* clip = parts().playback.ClipOf(layer, parts().playback.layer(layer).top().state);
  return clip ? clip->length : 0;
}

float Animator::StateTime(int layer) const { return parts().playback.layer(layer).top().time; }

void Animator::Override(std::string_view name, Asset<AnimationClip> clip) {
  const int slot = parts().playback.machine().FindSlot(name);
  if (slot < 0) return;
  // Tracks that the new clip alone has need a drive before it can move anything.
  BindDrives(clip.get());
  parts_->playback.SetClip(slot, clip.get());
}

const AnimationClip* Animator::ClipOf(std::string_view name) const {
  const int slot = parts().playback.machine().FindSlot(name);
  return slot < 0 ? nullptr : parts_->playback.ClipIn(slot);
}

// Only time and events move here. The joints are worked out when the model is drawn, or for a follower.
void Animator::OnLateFrame() {
  // Unscaled time keeps the animation at its own pace when game time is slowed or stopped.
  const float seconds = unscaled_ ? Time::unscaledDelta() : Time::delta();
  MeasureMovement(seconds);
  parts().passed.clear();
  if (parts_->playback.Advance(seconds * speed, parts_->passed)) {
    WriteObjects();
    MoveFollowers();
  }
  // Events go out after the fields are written, so handlers find the values of this frame. The
  // check is made for each cue because a handler may deactivate the object, which drops the rest.
  for (const AnimationClip::Cue* cue : parts_->passed) {
    if (object().active()) object().Send(cue->operation);
  }
}

void Animator::Prefetch() const { PrefetchLines(parts_.get(), parts_ ? sizeof(Parts) : 0); }

void Animator::MeasureMovement(float seconds) {
  Playback& playback = parts().playback;
  const StateMachine& machine = playback.machine();
  // An index below 0 means that the machine lacks that parameter. A frame without time is left
  // out, as it would divide by zero; its movement counts in the next one, because `lastPosition`
  // is not touched.
  if (seconds <= 0 || (machine.groundSpeed < 0 && machine.forwardSpeed < 0 && machine.sideSpeed < 0)) return;

  const Vec3 position = object().localPosition();
  const Vec3 velocity = Flat(position - std::exchange(parts_->lastPosition, position)) / seconds;
  // A jump at or above the limit leaves the old velocity: 2 units within 1/60 second would be 120
  // units a second. Otherwise a frame of 1/60 second closes a fifth of the gap to the new
  // velocity.
  if (Length(velocity) < kTeleportSpeed) parts_->velocity = Lerp(parts_->velocity, velocity, kSpeedSmoothing * seconds);
  // A giant takes longer strides.
  const Vec3 own = glm::conjugate(object().localRotation()) * parts_->velocity / std::max(object().localScale().y, 1.f);
  // These speeds are along the object's own axes and are reduced only for scales above 1: 4 units
  // a second read as 2 at scale 2, but still as 4 at scale 0.5.
  playback.Set(machine.groundSpeed, Length(own));
  playback.Set(machine.forwardSpeed, own.z);
  playback.Set(machine.sideSpeed, own.x);
}

void Animator::WriteObjects() {
  if (parts_->drives.empty()) return;
  const int jumps = parts_->jumps;
  // Writing a field may run a handler that calls `Play` or the like. The remaining drives are then
  // left alone, since this pass belonged to the earlier state.
  for (size_t i = 0; i < parts_->drives.size() && parts_->jumps == jumps; ++i) {
    ObjectDrive& drive = parts_->drives[i];
    // A target for which the playback gives no value keeps what its field holds.
    if (const std::optional<Vec4> value = parts_->playback.Sample(drive.target())) drive.Write(*value);
  }
}

// Adding a follower twice has no effect. It is moved at once rather than at the next late frame.
void Animator::AddFollower(JointFollower& follower) {
  std::vector<Ref<JointFollower>>& followers = parts().followers;
  std::erase(followers, nullptr);
  if (std::ranges::find(followers, &follower, &Ref<JointFollower>::get) == followers.end())
    followers.emplace_back(follower);
  // Attached here as well as in `OnEnable`, so that the joints can be read whichever comes first.
  parts_->poser.Attach(model_ ? *model_ : object());
  MoveFollowers();
}

void Animator::MoveFollowers() {
  for (const Ref<JointFollower>& follower : parts_->followers) {
    // A follower that is stopped or has left the animator's object is skipped but stays listed, so
    // it is moved again once it is running and back; only destroyed ones are dropped, in
    // `AddFollower`.
    if (follower && follower->running() && follower->object().IsWithin(object())) {
      follower->Follow(parts_->poser.object(), parts_->poser.JointPose(follower->joint));
    }
  }
}

}  // namespace rb
