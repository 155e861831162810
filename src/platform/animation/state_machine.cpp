/*
 * Turns the JSON of a state machine into parameters, clip slots and layers of states that refer to
 * each other by index. The constructor expands an "extends" entry, then reads parameters and named
 * clips before the layers, because states and conditions look both up by name. Within a layer,
 * states come before transitions for the same reason. An unknown state or parameter name ends in
 * Fail during this reading.
 */
#include "platform/animation/state_machine.h"

#include "platform/animation/words.h"
#include "platform/data/codec.h"

namespace rb {
namespace {

using animation::ParseNumber;
using animation::Split;

// A linear search for the first match, so of two entries with one name the later is not found. The
// -1 for a missing name is what NeedState, NeedParameter and AddSlot test for.
template <class List>
int IndexOf(const List& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &List::value_type::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

int NeedState(const StateMachine::Layer& layer, std::string_view name) {
  const int state = layer.FindState(name);
  if (state < 0) Fail("there is no state \"{}\"", name);
  return state;
}

}  // namespace

int StateMachine::Layer::FindState(std::string_view name) const { return IndexOf(states, name); }
int StateMachine::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }
int StateMachine::FindSlot(std::string_view name) const { return IndexOf(slots, name); }

std::unique_ptr<StateMachine> StateMachine::Load(const std::string& name) {
  return InContext(fmt::format("machine \"{}\"", name),
                   [&] { return std::make_unique<StateMachine>(animation::ReadEntry(name)); });
}

StateMachine::StateMachine(const Json& written) {
  // A machine that extends another has just the entry's name and its "with" values; states of its
  // own beside them are refused.
  if (written.Has("extends")) written.AllowOnly({"extends", "with"});
  const Json data =
      written.Has("extends") ? animation::ReadEntry(written["extends"].AsString(), written["with"]) : written;
  data.AllowOnly({"parameters", "clips", "states", "transitions", "layers"});
  ReadParameters(data["parameters"]);
  // Named clips are stored before the layers are read, so that a state naming one gets this slot
  // from AddSlot and not a new one.
  for (const auto& [name, clip] : data["clips"].members()) AddSlot(name, clip);
  // The top level is itself layer 0, and "additive" is not among the keys it allows.
  layers.push_back(ReadLayer(data));
  for (const Json& layer : data["layers"].items()) {
    layer.AllowOnly({"additive", "states", "transitions"});
    layers.push_back(ReadLayer(layer));
  }
}

void StateMachine::ReadParameters(const Json& data) {
  for (const auto& [name, value] : data.members()) {
    // Text makes a trigger, which starts at 0; true and false become 1 and 0.
    const float initial = value.isString() ? 0 : value.isBool() ? static_cast<float>(value.AsBool()) : value.AsFloat();
    parameters.push_back({name, initial, value.isString()});
    if (!value.isString() || value.AsString() == "trigger") continue;
    const auto sides = Split(value.AsString(), "=");
    if (sides.size() != 2) Fail("the parameter \"{}\" is not a number, a flag, \"trigger\" or \"name = number\"", name);
    // The latched parameter must be stored by now. With "dead" at index 0, "dead = 1" gives
    // latches 0 and latchValue 1.
    parameters.back().latches = NeedParameter(sides[0]);
    parameters.back().latchValue = ParseNumber(sides[1]);
  }
  groundSpeed = FindParameter("groundSpeed");
  forwardSpeed = FindParameter("forwardSpeed");
  sideSpeed = FindParameter("sideSpeed");
}

StateMachine::Layer StateMachine::ReadLayer(const Json& data) {
  Layer layer;
  ReadMember(data, "additive", layer.additive);
  for (const Json::Member& state : data["states"].members()) {
    InContext(state.first, [&] { layer.states.push_back(ReadState(state.first, state.second)); });
  }
  if (layer.states.empty()) Fail("a machine needs \"states\"");
  for (const Json& text : data["transitions"].items()) {
    InContext(text.AsString(), [&] { ReadTransition(text.AsString(), layer); });
  }
  return layer;
}

StateMachine::State StateMachine::ReadState(const std::string& name, const Json& written) {
  const Json data = written.isString() ? Json::MakeObject({{"clip", written}}) : written;
  data.AllowOnly({"clip", "speed", "pace", "last"});
  State state;
  state.name = name;
  // A clip given as text names its slot by that text, so states with the same text share it. One
  // written in place takes the state's name.
  if (const Json* clip = data.Find("clip")) state.slot = AddSlot(clip->isString() ? clip->AsString() : name, *clip);
  if (data["speed"].isString()) {
    state.speedParameter = NeedParameter(data["speed"].AsString());
  } else {
    ReadMember(data, "speed", state.speed);
  }
  ReadMember(data, "pace", state.pace);
  ReadMember(data, "last", state.last);
  // Called just for its failure: a pace is refused when "groundSpeed" is not declared.
  if (state.pace > 0) NeedParameter("groundSpeed");
  return state;
}

// "Idle, Run -> Jump if jump !dead at 0.5 fade 0.1"
void StateMachine::ReadTransition(std::string_view text, Layer& layer) const {
  const size_t arrow = text.find("->");
  // Without an arrow this splits the empty end of the text, so the check below fails.
  const auto words = Split(text.substr(arrow == std::string_view::npos ? text.size() : arrow + 2), " ");
  if (words.empty()) Fail("a transition reads \"From -> To\"");

  Transition transition;
  transition.to = NeedState(layer, words[0]);
  for (size_t i = 1; i < words.size(); ++i) {
    if (words[i] == "at" || words[i] == "fade") {
      float& number = words[i] == "at" ? transition.at : transition.fade;
      if (++i == words.size()) Fail("a number is missing at the end");
      number = ParseNumber(words[i]);
    } else if (words[i] != "if") {
      // Any other word is a condition, written without spaces. The example above stores jump not
      // equal to 0 and dead equal to 0.
      transition.conditions.push_back(ReadCondition(words[i]));
    }
  }

  for (const std::string_view from : Split(text.substr(0, arrow), ", ")) {
    if (from != "*") {
      layer.states[NeedState(layer, from)].transitions.push_back(transition);
      continue;
    }
    for (State& state : layer.states) {
      // "*" leaves out the target itself and the states marked last, though either can still be
      // named on the left.
      if (!state.last && state.name != words[0]) state.transitions.push_back(transition);
    }
  }
}

StateMachine::Condition StateMachine::ReadCondition(std::string_view word) const {
  if (word.starts_with('!')) return {NeedParameter(word.substr(1)), '=', 0};
  const size_t sign = word.find_first_of("!=<>");
  // A bare name holds for anything but 0. Below, "speed<3" becomes the test < with the value 3.
  if (sign == std::string_view::npos) return {NeedParameter(word), '!', 0};
  return {NeedParameter(word.substr(0, sign)), word[sign], ParseNumber(word.substr(word.find_last_of("!=<>") + 1))};
}

int StateMachine::NeedParameter(std::string_view name) const {
  const int parameter = FindParameter(name);
  if (parameter < 0) Fail("there is no parameter \"{}\"", name);
  return parameter;
}

int StateMachine::AddSlot(const std::string& name, const Json& clip) {
  // The first clip stored under a name wins; the one passed here is then not read.
  if (const int known = FindSlot(name); known >= 0) return known;
  if (clip.isString()) {
    slots.push_back({name, Asset<AnimationClip>(clip.AsString()).get()});
  } else {
    // The machine owns a clip written in place. Its address stays the same when ownClips_ grows,
    // so the slot's pointer remains good.
    slots.push_back({name, ownClips_.emplace_back(std::make_unique<AnimationClip>(clip)).get()});
  }
  return static_cast<int>(slots.size()) - 1;
}

}  // namespace rb
