/*
 * Gathers one place in memory and writes it out in one go. Both forms of Place settle on a model's
 * arguments, let Build supply the mesh and pass it to Add, which sends the drawn part to mesh_ and
 * the solid part to obstacles_. Anchors are kept in a list of their own. Write turns all three
 * into files and changes none of them, so whatever is added after it is missing from the output.
 */
#include "bake/city/scenery.h"

#include <charconv>

#include "bake/bakery.h"
#include "platform/base/error.h"
#include "platform/data/codec.h"
#include "platform/render/model.h"

namespace rb {
namespace {

// Clutter lower than this is not worth drawing from afar, nor on the map.
constexpr float kClutterHeight = 1.3f;
constexpr float kClutterLength = 8;
constexpr DrawRange kClutterRange{0, 90};

// The pieces are views into the given text, which must outlive them. There is always at least one,
// so an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

// A number counts only if it takes up the whole text: "12" becomes 12, while "12a" and "1.5" stay
// words.
Json ReadArgument(std::string_view text) {
  int number = 0;
  if (std::from_chars(text.begin(), text.end(), number).ptr == text.end()) return number;
  std::string words(text);
  std::ranges::replace(words, '+', ' ');
  return words;
}

Json ParametersOf(const std::string& model) {
  const size_t slash = model.rfind('/');
  return Assets::ReadRaw("models/city/" + model.substr(0, slash)).Need(model.substr(slash + 1))["params"];
}

Json SceneObject(std::string name) { return Json::MakeObject({{"name", std::move(name)}}); }

}  // namespace

// The model is drawn first, then the arguments from left to right, so one more choice or argument
// here can change what rng gives to everything placed later.
std::string Scenery::Place(std::string_view words, const Pose& pose) {
  const std::vector<std::string_view> pieces = Split(words, ' ');
  const std::string model(rng.Pick(Split(pieces[0], '|')));
  Json arguments;
  for (std::string_view piece : std::span(pieces).subspan(1)) {
    const size_t equals = piece.find('=');
    if (equals == std::string_view::npos) Fail("\"{}\" is no name=value in \"{}\"", piece, words);
    arguments.Set(piece.substr(0, equals), ReadArgument(rng.Pick(Split(piece.substr(equals + 1), '|'))));
  }
  Add(Build(model, arguments), pose);
  return model;
}

void Scenery::Place(const std::string& model, const Json& offered, const Pose& pose) {
  const Json parameters = ParametersOf(model);
  Json arguments;
  for (const auto& [name, value] : offered.members()) {
    if (parameters.Has(name)) arguments.Set(name, value);
  }
  Add(Build(model, arguments), pose);
}

bool Scenery::Takes(const std::string& model, std::string_view parameter) const {
  return ParametersOf(model).Has(parameter);
}

const Mesh& Scenery::Build(const std::string& model, const Json& arguments) {
  // Keyed by the model and its arguments, so that repeats share one mesh. References into a map
  // stay valid as it grows, which lets callers go on using the result.
  const auto [entry, isNew] = built_.try_emplace(model + arguments.Dump());
  if (isNew) entry->second = BuildModel("city/" + model, arguments);
  return entry->second;
}

void Scenery::Add(const Mesh& mesh, const Pose& pose) {
  const Mat4 matrix = pose.Matrix();
  const Vec3 size = mesh.extent.size();
  // Judged on the mesh before the pose is applied. A crate of 3 by 3, 1.2 high, measures about 4.4
  // along its diagonal and is clutter; a rail 9 long is not, nor is anything with lamps.
  const bool clutter = size.y < kClutterHeight && Length(size) < kClutterLength && mesh.lamps.empty();
  mesh_.Add(mesh, matrix, clutter ? kClutterRange : DrawRange{});
  for (const MeshSolid& block : mesh.solids) {
    const Mat4 placed = matrix * block.transform;
    const auto form = block.wedge ? Solid::Form::kRamp : block.round ? Solid::Form::kCylinder : Solid::Form::kBox;
    AddSolid({form, placed[3], glm::mat3(placed)}, block.tag.empty() ? defaultFloor_ : block.tag);
  }
}

void Scenery::AddAnchor(Anchor anchor) {
  if (FindAnchor(anchor.name)) Fail("there are two anchors \"{}\"", anchor.name);
  anchors_.push_back(std::move(anchor));
}

// The pointer leads into anchors_ and may dangle after the next AddAnchor.
const Scenery::Anchor* Scenery::FindAnchor(std::string_view name) const {
  const auto found = std::ranges::find(anchors_, name, &Anchor::name);
  return found == anchors_.end() ? nullptr : &*found;
}

Json Scenery::AnchorObjects(bool aloft) const {
  Json objects = Json::MakeArray();
  for (const Anchor& anchor : anchors_) {
    if (anchor.aloft != aloft) continue;
    // Rounded, so that a quarter turn leaves no dust in the coordinates.
    const Vec3 position = glm::round(anchor.position * 64.f) / 64.f;
    objects.Push(SceneObject(anchor.name).Set("position", ToJson(position)).Set("rotation", ToJson(anchor.yaw)));
  }
  return objects;
}

void Scenery::Write(const std::filesystem::path& folder, const std::string& name, const std::string& root) const {
  mesh_.Write(folder / "meshes" / (name + ".mesh"));
  Json objects;
  Json look = SceneObject("Scenery").Set("parent", root);
  look.Edit("components").Edit("StaticMeshRenderer").Set("mesh", "meshes/" + name);
  objects.Push(look);

  // A collider object carries one tag, hence one file for each floor. The map sorts the tags, so
  // the order of the files doesn't depend on what was placed first.
  std::map<std::string, std::vector<Solid>> byFloor;
  for (const Obstacle& obstacle : obstacles_) byFloor[obstacle.floor].push_back(obstacle.solid);
  std::filesystem::create_directories(folder / "collision");
  for (const auto& [floor, solids] : byFloor) {
    const std::string file = name + "_" + floor;
    SaveSolids(folder / "collision" / (file + ".solids"), solids);
    Json collider = SceneObject("Solid_" + floor).Set("parent", root).Set("tag", floor);
    collider.Edit("components").Edit("MeshCollider").Set("mesh", file);
    objects.Push(collider);
  }

  objects.Push(SceneObject(name + "_floor").Set("parent", "Anchors").Set("children", AnchorObjects(false)));
  objects.Push(SceneObject(name + "_aloft").Set("parent", "Anchors").Set("children", AnchorObjects(true)));
  WriteFile(folder / "scenes/A_MainMap/baked" / (name + ".json"), objects.Dump());
}

}  // namespace rb
