/*
 * Runs the layers of a state machine. Each layer holds a short stack of voices, the oldest first,
 * and a newer one fades in over those below it. Advance takes transitions, moves the voices,
 * gathers the cues they pass and drops voices that are fully covered. The Sample methods then mix
 * what is left without changing it. Parameters set between two calls of Advance decide the
 * transitions of the next one.
 */
#include "platform/animation/playback.h"

namespace rb {
namespace {

// How far a gait is slowed or hurried to keep its feet from sliding.
constexpr float kSlowestGait = 0.45f, kFastestGait = 2.2f;

void CollectEvents(const AnimationClip& clip, float from, float to, bool fromToo,
                   std::vector<const AnimationClip::Cue*>& passed) {
  const size_t first = passed.size();
  for (const AnimationClip::Cue& cue : clip.events) {
    // The start is left out unless asked for, because the step that ended there has already given
    // its cues.
    if (cue.time >= std::min(from, to) && cue.time <= std::max(from, to) && (fromToo || cue.time != from)) {
      passed.push_back(&cue);
    }
  }
  // Reverses just the cues added here; those of other layers stay in place.
  if (to < from) std::reverse(passed.begin() + static_cast<ptrdiff_t>(first), passed.end());
}

}  // namespace

Playback::Playback(const StateMachine& machine, float loopStart, std::pmr::memory_resource* memory)
    : machine_(machine),
      loopStart_(loopStart),
      values_(memory),
      clips_(memory),
      layers_(machine.layers.size(), memory) {
  values_.reserve(machine.parameters.size());
  for (const StateMachine::Parameter& parameter : machine.parameters) values_.push_back(parameter.initial);
  clips_.reserve(machine.slots.size());
  for (const StateMachine::Slot& slot : machine.slots) clips_.push_back(slot.clip);
  // Needs the values and clips in place, since Start looks up the clip of each first state.
  Rewind();
}

const AnimationClip* Playback::ClipOf(int layer, int state) const {
  const int slot = machine_.layers[layer].states[state].slot;
  return slot < 0 ? nullptr : clips_[slot];
}

void Playback::SetClip(int slot, const AnimationClip* clip) {
  clips_[slot] = clip ? clip : machine_.slots[slot].clip;
  // Makes the next Advance report a change even if no voice moves.
  changed_ = true;
}

void Playback::Set(int parameter, float value) {
  if (parameter < 0) return;
  values_[parameter] = value;
  triggered_ |= machine_.parameters[parameter].trigger;
}

void Playback::Trigger(int parameter) {
  if (parameter < 0) return;
  Set(parameter, 1);
  // A trigger without a latch has a negative index here, which Set ignores.
  Set(machine_.parameters[parameter].latches, machine_.parameters[parameter].latchValue);
}

void Playback::ClearTriggers() {
  if (!std::exchange(triggered_, false)) return;
  for (size_t i = 0; i < values_.size(); ++i) {
    if (machine_.parameters[i].trigger) values_[i] = 0;
  }
}

void Playback::Rewind() {
  ClearTriggers();
  for (const StateMachine::Parameter& parameter : machine_.parameters) {
    // Parameters that a trigger latches go back to their initial values; other flags and numbers
    // are kept.
    if (parameter.latches >= 0) values_[parameter.latches] = machine_.parameters[parameter.latches].initial;
  }
  for (int layer = 0; layer < layerCount(); ++layer) Start(layer, 0, 0);
}

void Playback::Start(int layer, int state, float fadeSeconds) {
  const AnimationClip* clip = ClipOf(layer, state);
  Enter(layer, state, clip && clip->loop ? loopStart_ : 0, fadeSeconds);
}

void Playback::Enter(int index, int state, float time, float fadeSeconds) {
  Layer& layer = layers_[index];
  // Without a fade, nothing below the new voice would show.
  if (fadeSeconds <= 0) layer.count = 0;
  if (layer.count == std::ssize(layer.voices)) {
    std::shift_left(layer.voices.begin(), layer.voices.end(), 1);
    // When the stack is full the oldest voice goes, and the next one becomes the base, which must
    // count in full.
    layer.voices[0].weight = 1;
    --layer.count;
  }
  // A fade of 0.25 seconds starts at weight 0 and gains 4 a second.
  layer.voices[layer.count++] = {state, Clamp01(time), fadeSeconds > 0 ? 0.f : 1.f,
                                 fadeSeconds > 0 ? 1 / fadeSeconds : 0};
  changed_ = true;
}

bool Playback::Holds(const StateMachine::Condition& condition) const {
  const float value = values_[condition.parameter];
  switch (condition.test) {
    case '<':
      return value < condition.value;
    case '>':
      return value > condition.value;
    case '!':
      return value != condition.value;
    default:
      return value == condition.value;
  }
}

void Playback::TakeTransition(int layer) {
  const Voice& voice = layers_[layer].top();
  for (const StateMachine::Transition& transition : machine_.layers[layer].states[voice.state].transitions) {
    // After a wrap the time is small again, though the end was passed: a step from 0.9 to 0.1
    // still meets a transition at 0.95.
    if (voice.time < transition.at && !voice.wrapped) continue;
    if (std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); })) {
      // The first match wins, and Start may overwrite the voice that this loop refers to. A
      // transition without conditions depends on time alone.
      return Start(layer, transition.to, transition.fade);
    }
  }
}

float Playback::Rate(const StateMachine::State& state) const {
  const float rate = state.speedParameter < 0 ? state.speed : values_[state.speedParameter];
  if (state.pace <= 0) return rate;
  // At a pace of 2, a ground speed of 3 plays at 1.5 times the rate, and one of 10 is held to 2.2
  // times.
  return rate * std::clamp(values_[machine_.groundSpeed] / state.pace, kSlowestGait, kFastestGait);
}

bool Playback::Move(int layer, Voice& voice, float seconds, std::vector<const AnimationClip::Cue*>* passed) const {
  const AnimationClip* clip = ClipOf(layer, voice.state);
  if (!clip) {
    // A state without a clip counts as finished, so its transitions need not wait for a time.
    voice.time = 1;
    return false;
  }
  // At most one whole length in a call, so a loop wraps no more than once and a cue is not
  // repeated for each lap.
  const float step = std::clamp(seconds * Rate(machine_.layers[layer].states[voice.state]) / clip->length, -1.f, 1.f);
  if (step == 0) return false;

  const float from = voice.time, to = from + step;
  // The first step that moves also gives a cue that lies right at its start. While the step is 0,
  // that cue waits.
  const bool fresh = std::exchange(voice.fresh, false);
  voice.wrapped = clip->loop && (to > 1 || to < 0);
  voice.time = voice.wrapped ? to - std::floor(to) : Clamp01(to);
  if (passed && !clip->events.empty()) {
    CollectEvents(*clip, from, Clamp01(to), fresh, *passed);
    // The second part of a wrapped step. From 0.9 by 0.2, the first part covers 0.9 to 1 and this
    // one 0 to 0.1, with a cue at 0 included.
    if (voice.wrapped) CollectEvents(*clip, step > 0 ? 0 : 1, voice.time, true, *passed);
  }
  return voice.time != from;
}

bool Playback::Advance(float seconds, std::vector<const AnimationClip::Cue*>& passed) {
  for (int index = 0; index < layerCount(); ++index) {
    TakeTransition(index);
    Layer& layer = layers_[index];
    int hidden = 0;
    for (int i = 0; i < layer.count; ++i) {
      Voice& voice = layer.voices[i];
      // A state that is being left has no more to say: a blow cut short does not land.
      changed_ |= Move(index, voice, seconds, i == layer.count - 1 ? &passed : nullptr);
      // The size of the step counts, so a fade also completes when time runs backward.
      voice.weight = std::min(voice.weight + voice.fadeRate * std::abs(seconds), 1.f);
      if (voice.weight == 1) hidden = i;
    }
    changed_ |= layer.count > 1;
    // The topmost voice at full weight hides those under it, and it becomes the new base.
    std::shift_left(layer.voices.begin(), layer.voices.end(), hidden);
    layer.count -= hidden;
  }
  // Comes after the loop, so that every layer has seen the triggers.
  ClearTriggers();
  return std::exchange(changed_, false);
}

JointMotion::Sample Playback::Sample(int jointId, Quat above) const {
  JointMotion::Sample pose;
  for (int index = 0; index < layerCount(); ++index) {
    const Layer& layer = layers_[index];
    const JointMotion::Sample below = pose;
    for (int i = 0; i < layer.count; ++i) {
      const Voice& voice = layer.voices[i];
      const AnimationClip* clip = ClipOf(index, voice.state);
      // A clip that leaves the joint alone passes on the result of the layers below.
      JointMotion::Sample own = below;
      if (const JointMotion::Track* track = clip ? clip->joints.Find(jointId) : nullptr) {
        own = track->At(voice.time);
        // Takes off the rotation above the joint, so that the product of the two is the stored one
        // again.
        if (track->aimed) own.rotation = glm::conjugate(above) * own.rotation;
        if (machine_.layers[index].additive) own = {below.rotation * own.rotation, below.offset + own.offset};
      }
      // The base voice counts in full, and each later one is blended over the mix so far.
      pose = i == 0 ? own
                    : JointMotion::Sample{Blend(pose.rotation, own.rotation, voice.weight),
                                          Lerp(pose.offset, own.offset, voice.weight)};
    }
  }
  return pose;
}

std::optional<Vec4> Playback::Sample(std::string_view target) const {
  std::optional<Vec4> value;
  for (int index = 0; index < layerCount(); ++index) {
    for (int i = 0; i < layers_[index].count; ++i) {
      const Voice& voice = layers_[index].voices[i];
      const AnimationClip* clip = ClipOf(index, voice.state);
      if (!clip) continue;
      const auto track = std::ranges::find(clip->objects, target, &AnimationClip::ObjectTrack::target);
      if (track == clip->objects.end()) continue;
      const Vec4 own = track->curve.At(voice.time);
      // The first value found is taken whole, even during a fade. After that, 10 below and 20 at
      // weight 0.25 give 12.5, and a voice at full weight replaces what lower layers gave.
      value = value && voice.weight < 1 ? Lerp(*value, own, voice.weight) : own;
    }
  }
  return value;
}

}  // namespace rb
