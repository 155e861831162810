/*
 * Gathers which component types the scenes and prefabs hold and which operations their texts call,
 * then compares that with the registry. TakeCensus fills a Census from scenes, prefabs and
 * animations; only then can Bound turn the noted calls into operations, because its fallback needs
 * the neighbours from all the data. What is left over is reported as unbound.
 */
#include "drive/census.h"

#include <set>

#include "platform/scene/blueprint.h"
#include "platform/scene/registry.h"

namespace rb {
namespace {

struct Census {
  // A call names its type and operation, before any arguments; a clip event may be the operation's name alone.
  void NoteTexts(const Json& value) {
    // Only values are read, not the keys of an object.
    if (value.isString()) {
      std::string_view text = value.AsString();
      // The arguments go first, or the dot in "Door.Open(0.5)" would be taken for the one before
      // the operation. The bracket is sought after the first dot that follows a colon, so one in
      // an earlier part of the text does not cut it short. Without a colon, npos + 1 wraps to 0
      // and the search starts at the beginning.
      if (text.ends_with(')')) text = text.substr(0, text.find('(', text.find('.', text.find(':') + 1)));
      const size_t dot = text.rfind('.');
      if (dot == text.npos) {
        // Any text without a dot lands here, even one that is no event.
        named.emplace(text);
      } else {
        std::string_view type = text.substr(0, dot);
        if (const size_t colon = type.rfind(':'); colon != type.npos) type = type.substr(colon + 1);
        calls.emplace(type, text.substr(dot + 1));
      }
    } else if (value.isArray()) {
      for (const Json& item : value.items()) NoteTexts(item);
    } else if (value.isObject()) {
      for (const auto& [key, member] : value.members()) NoteTexts(member);
    }
  }

  void NoteObject(const Blueprint& object, const std::string& place) {
    std::set<std::string> types;
    for (const Blueprint::Part& part : object.components) {
      types.emplace(part.type());
      places[std::string(part.type())].insert(place);
      NoteTexts(part.fields);
    }
    // Waits for the whole set, as each type is paired with all the others. Children are noted
    // apart: they are not neighbours of their parent's components.
    NoteNeighbours(types);
    for (const Blueprint& child : object.children) NoteObject(child, place);
  }

  // A prefab is read as written, since it may need parameters.
  void NoteWritten(const Json& value, const std::string& place) {
    if (value.isArray()) {
      for (const Json& item : value.items()) NoteWritten(item, place);
    } else if (value.isObject()) {
      for (const auto& [key, member] : value.members()) {
        if (key == "components" && member.isObject()) {
          std::set<std::string> types;
          // A key such as "Light#2" counts as "Light".
          for (const auto& [type, fields] : member.members()) types.emplace(type.substr(0, type.find('#')));
          for (const std::string& type : types) places[type].insert(place);
          NoteNeighbours(types);
        }
        NoteWritten(member, place);
      }
    }
  }

  // A call reaches the other components of its object for an operation that the named type lacks.
  void NoteNeighbours(const std::set<std::string>& types) {
    // Kept by type and merged over all objects, so a neighbour in one place counts everywhere. A
    // type is also its own neighbour.
    for (const std::string& type : types) neighbours[type].insert(types.begin(), types.end());
  }

  // Marks what each call reaches: the named type's operation, a derived type's own, or else a neighbour's.
  std::set<const OperationInfo*> Bound(const Registry& registry) const {
    std::set<const OperationInfo*> bound;
    for (const auto& [typeName, operation] : calls) {
      const TypeInfo* named = registry.Find(typeName);
      // Other texts with a dot in them, such as a file's name, drop out here.
      if (!named) continue;
      bool found = false;
      for (const auto& [name, type] : registry.types()) {
        if (!type->Is(typeName)) continue;
        if (const OperationInfo* info = type->FindOperation(operation)) {
          bound.insert(info);
          found = true;
        }
      }
      // Neighbours count only if neither the named type nor one derived from it has the operation.
      if (found) continue;
      for (const auto& [name, type] : registry.types()) {
        if (!type->Is(typeName) || !neighbours.contains(name)) continue;
        for (const std::string& neighbour : neighbours.at(name)) {
          if (const TypeInfo* other = registry.Find(neighbour)) {
            if (const OperationInfo* info = other->FindOperation(operation)) bound.insert(info);
          }
        }
      }
    }
    return bound;
  }

  std::map<std::string, std::set<std::string>> places;
  std::map<std::string, std::set<std::string>> neighbours;
  std::set<std::pair<std::string, std::string>> calls;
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
  const std::set<const OperationInfo*> bound = census.Bound(registry);

  Json types = Json::MakeObject(), unbound = Json::MakeArray();
  for (const auto& [name, type] : registry.types()) {
    const std::set<std::string>& places = census.places[name];
    const bool isBase =
        std::ranges::any_of(registry.types(), [&](const auto& other) { return other.second->base == type; });
    // A type held nowhere is still listed, with an empty array, if it can be created and no other
    // type derives from it.
    if (!places.empty() || (type->create && !isBase)) types.Set(name, Json::MakeArray({places.begin(), places.end()}));
    for (const OperationInfo& operation : type->operations) {
      // A bare name spares the operations of that name on every type.
      if (type->isPlatform || bound.contains(&operation) || census.named.contains(operation.name)) continue;
      unbound.Push(name + "." + operation.name);
    }
  }
  return Json::MakeObject({{"types", types}, {"unbound", unbound}});
}

}  // namespace rb
