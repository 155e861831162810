/*
 * Builds Blueprint trees from JSON. ReadBlueprint, ReadPrefab and Apply call one another: a prefab
 * is read first as the base, and the data that places it is then laid over it, so the outermost
 * data wins. ReadScene works in stages: it reads the files below the scene's folder, turns plain
 * entries into roots and sets aside those with "parent" or "patch", whose target may come from a
 * later file. It then places these in repeated passes and sorts the finished tree.
 */
#include "platform/scene/blueprint.h"

#include <set>

#include "platform/data/codec.h"

namespace rb {
namespace {

constexpr int kDeepestPrefab = 24;

// Searches below `object`, never `object` itself, one name per slash. Siblings can share a name,
// so a child that lacks the rest of the path does not end the search: for "A/B" with two children
// "A", of which only the second holds a "B", that "B" is found.
Blueprint* FindChild(Blueprint& object, std::string_view path) {
  const size_t slash = path.find('/');
  for (Blueprint& child : object.children) {
    if (child.name != path.substr(0, slash)) continue;
    if (Blueprint* found = slash == path.npos ? &child : FindChild(child, path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// "Name" or "Name/Child", at the least depth below `top`.
Blueprint* FindShallowest(Blueprint& top, std::string_view path) {
  // Goes breadth first: `level` holds the objects of one depth and `next` gathers their children.
  // `top` is in the first level, so its children are the first candidates for a match.
  for (std::vector<Blueprint*> level{&top}, next; !level.empty(); level.swap(next), next.clear()) {
    Blueprint* found = nullptr;
    for (Blueprint* object : level) {
      Blueprint* match = FindChild(*object, path);
      // Matches under different parents of one level are ambiguous. Under a single parent
      // FindChild has already settled on the first, and once a level has a match nothing deeper
      // counts.
      if (match && found) Fail("\"{}\" stands in both {} and {}", path, found->file, match->file);
      if (match) found = match;
      for (Blueprint& child : object->children) next.push_back(&child);
    }
    if (found) return found;
  }
  return nullptr;
}

// The sort is stable, so siblings of equal order, such as the default 0, stay as the data listed
// them.
void SortChildren(Blueprint& object) { std::ranges::stable_sort(object.children, {}, &Blueprint::order); }

// Merges by the whole key, so "Type#a" and "Type#b" are separate parts. A null removes the part
// that a prefab brought along, and is ignored when there is none.
void ApplyComponents(Blueprint& object, const Json& components, std::string_view file) {
  for (const auto& [key, fields] : components.members()) {
    auto part = std::ranges::find(object.components, key, &Blueprint::Part::key);
    if (fields.isNull()) {
      if (part != object.components.end()) object.components.erase(part);
      continue;
    }
    // A new part goes to the end. The iterator has to be taken from insert, since growing the
    // vector invalidates the old one.
    if (part == object.components.end()) part = object.components.insert(part, {key, Json::MakeObject(), true, {}});
    part->file = file;
    for (const auto& [field, value] : fields.members()) {
      if (field == "enabled") {
        part->enabled = value.AsBool();
      } else if (field.starts_with('+')) {
        // A leading "+" adds to a list instead of replacing it: "+items": [3] over "items": [1, 2]
        // gives [1, 2, 3].
        for (const Json& item : value.items()) part->fields.Edit(field.substr(1)).Push(item);
      } else {
        part->fields.Set(field, value);
      }
    }
  }
}

// Lays `data` over what the object already holds.
void Apply(Blueprint& object, const Json& data, std::string_view file) {
  data.AllowOnly({"name", "prefab", "with", "tag", "layer", "active", "position", "rotation", "scale", "at", "order",
                  "components", "children", "override"});
  ReadMember(data, "name", object.name);
  if (data.Has("tag")) object.tag = KnownTag(data["tag"].AsString());
  if (data.Has("layer")) object.layer = Layers::Index(data["layer"].AsString());
  ReadMember(data, "active", object.active);
  ReadMember(data, "position", object.pose.position);
  ReadMember(data, "rotation", object.pose.rotation);
  ReadMember(data, "scale", object.pose.scale);
  ReadMember(data, "at", object.anchor);
  ReadMember(data, "order", object.order);
  ApplyComponents(object, data["components"], file);
  for (const Json& child : data["children"].items()) object.children.push_back(ReadBlueprint(child, file));
  SortChildren(object);
  // Overrides come last so that they can reach the children that this same data has just added.
  // The target is looked up afresh for each change, because an earlier one may have added or
  // sorted children and so moved them in memory.
  for (const Json::Member& change : data["override"].members()) {
    Blueprint* target = FindShallowest(object, change.first);
    if (!target) Fail("there is no \"{}\" to override", change.first);
    InContext(change.first, [&] { Apply(*target, change.second, file); });
  }
}

// An entry of a scene file that hangs under, or changes, an object that may come from another file.
struct Addition {
  std::string file;
  std::string target;
  bool isPatch;
  Json data;

  // False while the target is not there.
  bool TryOn(Blueprint& top) const {
    Blueprint* object = FindShallowest(top, target);
    if (!object) return false;
    if (isPatch) {
      InContext(target, [&] { Apply(*object, data, file); });
    } else {
      object->children.push_back(ReadBlueprint(data, file));
    }
    return true;
  }
};

void ReadSceneFile(const std::string& name, SceneBlueprint& scene, std::vector<Addition>& additions) {
  const std::string file = name + ".json";
  Json data = Assets::ReadData(name);
  InContext(file, [&] {
    if (name.ends_with("/scene")) {
      data.AllowOnly({"index", "createOrder", "startOrder", "objects"});
      ReadMember(data, "index", scene.index);
      ReadMember(data, "createOrder", scene.createOrder);
      ReadMember(data, "startOrder", scene.startOrder);
      data = data["objects"];
    } else if (data.isObject()) {
      // A file other than the scene's own may hold an object with an "objects" list, a single
      // entry, which is wrapped into a list here, or a bare list.
      data = data.Has("objects") ? data["objects"] : Json::MakeArray({data});
    }
    for (Json entry : data.items()) {
      const char* link = entry.Has("patch") ? "patch" : "parent";
      if (entry.Has(link)) {
        std::string target = entry[link].AsString();
        const bool isPatch = entry.Has("patch");
        // Apply's list of allowed members has neither "parent" nor "patch", so the link must be
        // gone before the entry is read. The loop works on a copy of the entry for that reason.
        entry.Erase(link);
        additions.push_back({file, std::move(target), isPatch, std::move(entry)});
      } else {
        scene.top.children.push_back(ReadBlueprint(entry, file));
      }
    }
  });
}

void SortAll(Blueprint& object) {
  SortChildren(object);
  for (Blueprint& child : object.children) SortAll(child);
}

}  // namespace

Blueprint ReadBlueprint(const Json& data, std::string_view file) {
  return InContext([&] { return (data.Has("name") ? data["name"] : data["prefab"]).Dump(); },
                   [&] {
                     Blueprint object =
                         data.Has("prefab") ? ReadPrefab(data["prefab"].AsString(), data["with"]) : Blueprint();
                     // Replaces the prefab's file, so the object names the file that placed it.
                     // Its parts keep the file that last touched them.
                     object.file = file;
                     Apply(object, data, file);
                     return object;
                   });
}

Blueprint ReadPrefab(std::string_view name, const Json& with) {
  // Counted per thread, since blueprints may be read on several at once. `level` lowers the count
  // again even when an exception leaves the function.
  thread_local int depth = 0;
  struct Level {
    Level() { ++depth; }
    ~Level() { --depth; }
  } level;
  const std::string file = fmt::format("prefabs/{}.json", name);
  // The outermost prefab counts as 1, so 24 nested levels pass and the 25th fails. Without this
  // check a prefab that contains itself would recurse without end.
  if (depth > kDeepestPrefab) Fail("{} holds itself", file);
  const Json data = Assets::ReadData(fmt::format("prefabs/{}", name), with);
  Blueprint object = InContext(file, [&] { return ReadBlueprint(data, file); });
  // An unnamed prefab takes the last part of its path: "props/Crate" becomes "Crate". Without a
  // slash, npos + 1 wraps to 0 and the whole name is used.
  if (object.name.empty()) object.name = name.substr(name.rfind('/') + 1);
  return object;
}

SceneBlueprint ReadScene(std::string_view name, std::atomic<float>* progress) {
  const std::vector<std::string> files = Assets::List(fmt::format("scenes/{}", name));
  if (files.empty() || name.empty() || name.find_first_of("./") != name.npos) {
    Fail("there is no scene \"{}\" in {}", name, Assets::Path("scenes").string());
  }
  SceneBlueprint scene;
  scene.name = name;
  std::vector<Addition> additions;
  for (size_t i = 0; i < files.size(); ++i) {
    ReadSceneFile(files[i], scene, additions);
    // The extra 1 in the divisor keeps the last share for placing the additions: three files give
    // 0.25, 0.5 and 0.75.
    if (progress) *progress = static_cast<float>(i + 1) / static_cast<float>(files.size() + 1);
  }
  // An addition can hang under an object that another addition brings, so passes repeat as long as
  // one places something. A pass that places nothing means that the remaining targets do not
  // exist.
  while (!additions.empty()) {
    const auto done = std::erase_if(additions, [&](const Addition& addition) {
      return InContext(addition.file, [&] { return addition.TryOn(scene.top); });
    });
    if (done == 0) Fail("{}: the scene has no object \"{}\"", additions.front().file, additions.front().target);
  }
  // Apply sorts children before it runs overrides, and additions come later still. Both can change
  // an order or append a child, so the whole tree is sorted once more.
  SortAll(scene.top);
  if (progress) *progress = 1;
  return scene;
}

std::vector<std::string> ListScenes() {
  std::set<std::string> names;
  // The second element of the path is the scene's folder: "scenes/level/scene" gives "level". The
  // set drops repeats from folders with several files and sorts the names.
  for (const std::string& file : Assets::List("scenes")) names.insert(*std::next(std::filesystem::path(file).begin()));
  return {names.begin(), names.end()};
}

}  // namespace rb
