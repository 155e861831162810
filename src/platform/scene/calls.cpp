/*
 * Turns each call text into a closure once, when it is bound, and runs the closures in order on
 * Fire. Bind tries the plain verbs first and otherwise splits the text into target, type,
 * operation and arguments for BindOperation. Targets are looked up at binding and held as a Ref,
 * so unknown names show up then and not at the first Fire.
 */
#include "platform/scene/calls.h"

#include "platform/base/log.h"
#include "platform/scene/reference.h"
#include "platform/scene/schema.h"

namespace rb {

// For a verb, `label` is the whole text and `operation` stays empty. For an operation, `label` is
// "Type.Operation", without object or arguments.
struct Calls::Bound {
  std::string label;
  std::string operation;
  std::function<void(const Json& value)> call;
};

namespace {

using Call = std::function<void(const Json& value)>;

// The plain verbs; empty when `verb` is none of them.
Call BindVerb(std::string_view verb, std::string_view target, Object& from) {
  if (verb == "show" || verb == "hide") {
    return [object = Ref<Object>(FindReferredObject(target, from)), on = verb == "show"](const Json&) {
      if (object) object->SetActive(on);
    };
  }
  if (verb == "destroy")
    return [object = Ref<Object>(FindReferredObject(target, from))](const Json&) { Destroy(object); };
  if (verb == "enable" || verb == "disable") {
    return [component = Ref<Component>(FindReferredComponent(target, from)), on = verb == "enable"](const Json&) {
      if (component) component->SetEnabled(on);
    };
  }
  return {};
}

// Texts stand in single quotes, since the call itself is a JSON text.
Json ParseArguments(std::string_view text) {
  std::string list = fmt::format("[{}]", text);
  // Quotes are swapped only when the text has no double quotes, so an argument already in double
  // quotes can contain an apostrophe. Empty text gives "[]", a call without arguments.
  if (list.find('"') == list.npos) std::ranges::replace(list, '\'', '"');
  return Json::Parse(list);
}

Call BindOperation(Component& named, std::string_view name, std::string_view argumentText, Object& from) {
  // The placeholder is parsed as null, which makes a list of one, so the lookup below asks for an
  // operation with one argument.
  const bool takesValue = argumentText == "value";
  const Json arguments = ParseArguments(takesValue ? "null" : argumentText);
  const int count = static_cast<int>(arguments.size());

  Ref<Component> target = named;
  const OperationInfo* operation = named.type().FindOperation(name, count);
  // The named component comes first; its siblings are asked in order only if it has no match for
  // both name and argument count. `target` moves along to the one that has it.
  for (const auto& sibling : named.object().components()) {
    if (operation) break;
    operation = sibling->type().FindOperation(name, count);
    target = sibling.get();
  }
  if (!operation) Fail("{} has no operation \"{}\" that takes {} argument(s)", named.type().name, name, count);
  operation->bound = true;

  // The argument is known only when the call fires, so it is bound anew each time. Fixed arguments
  // are bound once, further down.
  if (takesValue) {
    return [target, operation](const Json& value) {
      if (target) operation->bind(Json::MakeArray({value}))(*target);
    };
  }
  const ReferenceOrigin origin(from);
  return [target, call = operation->bind(arguments)](const Json&) {
    if (target) call(*target);
  };
}

}  // namespace

void Calls::Bind(std::string_view text, Object& from) {
  Bound bound{std::string(text), {}, {}};
  if (const size_t space = text.find(' '); space != text.npos) {
    bound.call = BindVerb(text.substr(0, space), text.substr(space + 1), from);
  }
  // Reached also by texts with a space that is no verb's: "Main Gate:Animator.Play" yields the
  // verb "Main", for which BindVerb returns an empty call.
  if (!bound.call) {
    std::string_view head = text, arguments;
    // In "Gate (1):Animator.Play(2)" the search for the dot starts at the colon, so the bracket in
    // the name is passed over. In "Text.Set('a:b')" the colon follows a quote and belongs to the
    // argument, so the search starts at 0.
    if (text.ends_with(')')) {
      // An object's name can hold brackets; the argument list opens after the type's dot.
      const size_t open = text.find('(', text.find('.', text.find(':') < text.find('\'') ? text.find(':') : 0));
      if (open == text.npos) Fail("a call reads Type.Operation(arguments)");
      head = text.substr(0, open);
      arguments = text.substr(open + 1, text.size() - open - 2);
    }
    const size_t dot = head.rfind('.');
    if (dot == head.npos) Fail("a call reads Type.Operation(arguments)");
    const std::string_view target = head.substr(0, dot);
    const size_t colon = target.rfind(':');
    Component& component =
        FindReferredComponent(colon == target.npos ? fmt::format("@{}", target) : std::string(target), from);
    bound.operation = head.substr(dot + 1);
    // Without a colon, npos + 1 wraps to 0 and the label is the whole head.
    bound.label = head.substr(colon + 1);
    bound.call = BindOperation(component, bound.operation, arguments, from);
  }
  bound_.push_back(std::make_shared<const Bound>(std::move(bound)));
}

void Calls::Fire(const Json& value) const {
  // A call may bind further calls to this list, so the loop goes by index and holds its own share
  // of the entry while it runs. Calls added meanwhile are reached in the same pass. One that
  // throws is logged and the rest still run.
  for (size_t i = 0; i < bound_.size(); ++i) {
    const std::shared_ptr<const Bound> bound = bound_[i];
    try {
      bound->call(value);
    } catch (const std::exception& fault) {
      Log::Error("{}: {}", bound->label, fault.what());
    }
  }
  Event::Fire();
}

std::vector<std::string> Calls::Describe() const {
  std::vector<std::string> labels;
  for (const auto& bound : bound_) labels.push_back(bound->label);
  return labels;
}

// Accepts the bare operation, "Pause", as well as the full label, "mapManager.Pause".
bool Calls::HasOperation(std::string_view operation) const {
  return std::ranges::any_of(
      bound_, [&](const auto& bound) { return bound->operation == operation || bound->label == operation; });
}

// Adds to the calls already bound and clears nothing, which is what lets nested lists pile up in
// one object.
void Codec<Calls>::Read(const Json& json, Calls& calls) {
  const auto bind = [&](const Json& text) {
    InContext(text.AsString(), [&] { calls.Bind(text.AsString(), ReferenceOrigin::Current()); });
  };
  if (json.isString()) return bind(json);
  // Lists can nest, so that a prefab can add calls of its own to those it is given.
  for (const Json& item : json.items()) Read(item, calls);
}

// Writes labels, so the object and arguments of an operation are left out:
// "Gate:Animator.SetTrigger('open')" becomes "Animator.SetTrigger".
Json Codec<Calls>::Write(const Calls& calls) { return ToJson(calls.Describe()); }

}  // namespace rb
