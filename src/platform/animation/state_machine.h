#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace rb {

// Which clip plays when. It is shared by every Animator that names it; the format is in docs/content/animation.md.
// Indexes are -1 where there is nothing.
class StateMachine {
 public:
  struct Parameter {
    std::string name;
    float initial = 0;
    bool trigger = false;
    int latches = -1;  // a parameter that this trigger sets to `latchValue`
    float latchValue = 0;
  };
  struct Condition {
    int parameter = 0;
    char test = '=';  // one of = < > and ! for "not equal"
    float value = 0;
  };
  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    float at = 0;        // the part of the clip that must have played
    float fade = 0.15f;  // seconds
  };
  struct State {
    std::string name;
    int slot = -1;
    float speed = 1;
    int speedParameter = -1;
    float pace = 0;     // units a second that the clip's stride covers; 0 when it is not a gait
    bool last = false;  // transitions from "*" do not leave it
    std::vector<Transition> transitions;
  };
  struct Layer {
    std::vector<State> states;  // the first is the default
    bool additive = false;

    int FindState(std::string_view name) const;
  };
  // A clip as the states name it, which an animator can replace.
  struct Slot {
    std::string name;
    const AnimationClip* clip = nullptr;
  };

  static std::unique_ptr<StateMachine> Load(const std::string& name);
  explicit StateMachine(const Json& data);

  int FindParameter(std::string_view name) const;
  int FindSlot(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  std::vector<Slot> slots;
  // Parameters that the animator measures from its object's movement.
  int groundSpeed = -1, forwardSpeed = -1, sideSpeed = -1;

 private:
  void ReadParameters(const Json& data);
  Layer ReadLayer(const Json& data);
  State ReadState(const std::string& name, const Json& data);
  void ReadTransition(std::string_view text, Layer& layer) const;
  Condition ReadCondition(std::string_view word) const;
  int NeedParameter(std::string_view name) const;
  int AddSlot(const std::string& name, const Json& clip);

  std::vector<std::unique_ptr<AnimationClip>> ownClips_;
};

}  // namespace rb
