#include "drive/census.h"

#include <set>

#include "platform/scene/blueprint.h"
#include "platform/scene/registry.h"

namespace rb {
namespace {

struct Census {
  // A call ends in its operation's name, but for any arguments; a clip event is the name alone.
  void NoteTexts(const Json& value) {
    if (value.isString()) {
      std::string_view text = value.AsString();
      if (text.ends_with(')')) text = text.substr(0, text.rfind('('));
      named.emplace(text.substr(text.rfind('.') + 1));
    } else if (value.isArray()) {
      for (const Json& item : value.items()) NoteTexts(item);
    } else if (value.isObject()) {
      for (const auto& [key, member] : value.members()) NoteTexts(member);
    }
  }

  void NoteObject(const Blueprint& object, const std::string& place) {
    for (const Blueprint::Part& part : object.components) {
      places[std::string(part.type())].insert(place);
      NoteTexts(part.fields);
    }
    for (const Blueprint& child : object.children) NoteObject(child, place);
  }

  // A prefab is read as written, since it may need parameters.
  void NoteWritten(const Json& value, const std::string& place) {
    if (value.isArray()) {
      for (const Json& item : value.items()) NoteWritten(item, place);
    } else if (value.isObject()) {
      for (const auto& [key, member] : value.members()) {
        if (key == "components" && member.isObject()) {
          for (const auto& [type, fields] : member.members()) places[type.substr(0, type.find('#'))].insert(place);
        }
        NoteWritten(member, place);
      }
    }
  }

  std::map<std::string, std::set<std::string>> places;
  std::set<std::string, std::less<>> named;
};

}  // namespace

Json TakeCensus(const Registry& registry) {
  Census census;
  for (const std::string& scene : ListScenes()) census.NoteObject(ReadScene(scene).top, "scenes/" + scene);
  for (const std::string& prefab : Assets::List("prefabs")) {
    census.NoteWritten(Assets::ReadRaw(prefab), prefab);
    census.NoteTexts(Assets::ReadRaw(prefab));
  }
  for (const std::string& animation : Assets::List("animations")) census.NoteTexts(Assets::ReadRaw(animation));

  Json types = Json::MakeObject(), unbound = Json::MakeArray();
  for (const auto& [name, type] : registry.types()) {
    const std::set<std::string>& places = census.places[name];
    const bool isBase =
        std::ranges::any_of(registry.types(), [&](const auto& other) { return other.second->base == type; });
    if (!places.empty() || (type->create && !isBase)) types.Set(name, Json::MakeArray({places.begin(), places.end()}));
    for (const OperationInfo& operation : type->operations) {
      if (!type->isPlatform && !census.named.contains(operation.name)) unbound.Push(name + "." + operation.name);
    }
  }
  return Json::MakeObject({{"types", types}, {"unbound", unbound}});
}

}  // namespace rb
