#pragma once

#include <array>
#include <memory_resource>
#include <optional>
#include <vector>

#include "platform/animation/state_machine.h"

namespace rb {

// One run of a state machine: its parameters, and where each layer is. It knows nothing of the scene.
class Playback {
 public:
  // A state being played. Each fades in over those before it.
  struct Voice {
    int state = 0;
    float time = 0;
    float weight = 1;
    float fadeRate = 0;    // weight a second
    bool fresh = true;     // has not moved yet, so an event at its very time is still due
    bool wrapped = false;  // came round in the last frame
  };
  struct Layer {
    std::array<Voice, 3> voices;
    int count = 1;

    Voice& top() { return voices[count - 1]; }
    const Voice& top() const { return voices[count - 1]; }
  };

  // Loops start at `loopStart`. The lists that every frame reads come from `memory`.
  Playback(const StateMachine& machine, float loopStart,
           std::pmr::memory_resource* memory = std::pmr::get_default_resource());

  const StateMachine& machine() const { return machine_; }
  const Layer& layer(int index) const { return layers_.at(index); }
  int layerCount() const { return static_cast<int>(layers_.size()); }
  const AnimationClip* ClipOf(int layer, int state) const;
  const AnimationClip* ClipIn(int slot) const { return clips_[slot]; }
  void SetClip(int slot, const AnimationClip* clip);

  float Get(int parameter) const { return parameter < 0 ? 0 : values_[parameter]; }
  void Set(int parameter, float value);
  void Trigger(int parameter);

  void Rewind();
  void Enter(int layer, int state, float time, float fadeSeconds);
  // Takes the transitions that are due and moves on, adding the events passed to `passed`. False when nothing changed.
  bool Advance(float seconds, std::vector<const AnimationClip::Cue*>& passed);

  // The joint's place relative to its rest; `above` is how its parent is turned in the model's space.
  JointMotion::Sample Sample(int jointId, Quat above) const;
  // The value for an object track's target; nothing when no clip now playing has one.
  std::optional<Vec4> Sample(std::string_view target) const;

 private:
  void Start(int layer, int state, float fadeSeconds);
  void TakeTransition(int layer);
  bool Holds(const StateMachine::Condition& condition) const;
  float Rate(const StateMachine::State& state) const;
  bool Move(int layer, Voice& voice, float seconds, std::vector<const AnimationClip::Cue*>* passed) const;
  void ClearTriggers();

  const StateMachine& machine_;
  float loopStart_;
  std::pmr::vector<float> values_;
  std::pmr::vector<const AnimationClip*> clips_;
  std::pmr::vector<Layer> layers_;
  bool triggered_ = false;
  bool changed_ = true;
};

}  // namespace rb
