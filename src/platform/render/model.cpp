/*
 * Reads a model written as JSON into a mesh. ReadPart calls itself through groups and included
 * models, handing each part its own copy of a Frame with the transform and words gathered so far,
 * while boxes, text, lamps and joints all collect in one MeshBuilder. A joint has to be read
 * before the first shape that names it. Model::Load sits on top and accepts either a name with
 * arguments or the JSON itself.
 */
#include "platform/render/model.h"

#include "platform/data/expand.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/pattern.h"
#include "platform/render/renderer.h"
#include "platform/render/words.h"

namespace rb {
namespace {

constexpr std::string_view kFolder = "models/";
// Groups within groups count too, not just models that include models.
constexpr int kDeepestNesting = 40;

// Tells a model from a collection, whose members are models under their own names.
bool IsModel(const Json& document) {
  return document["parts"].isArray() || document["joints"].isArray() || document["model"].isString();
}

// The file comes before the collection: "cars/van" is models/cars/van.json if that holds a model,
// and otherwise the entry "van" of models/cars.json. The slash is always found, as kFolder ends in
// one.
Json FindModel(std::string_view name, const Json& args) {
  const std::string path = fmt::format("{}{}", kFolder, name);
  if (Assets::Exists(path + ".json") && IsModel(Assets::ReadRaw(path))) return Expand(Assets::ReadRaw(path), args);
  const size_t slash = path.rfind('/');
  const std::string file = path.substr(0, slash);
  if (Assets::Exists(file + ".json")) {
    const Json collection = Assets::ReadRaw(file);
    if (const Json* entry = collection.Find(path.substr(slash + 1))) return Expand(*entry, args);
  }
  Fail("there is no such model");
}

// What a part takes over from those that hold it.
struct Frame {
  Mat4 transform{1};
  Words words;
  bool swapSides = false;
  int depth = 0;
};

// "armL" and "armR", or "armLeft" and "armRight", in either order of words.
std::string OtherSide(std::string joint) {
  for (const auto& [left, right] :
       {std::pair<std::string_view, std::string_view>{"Left", "Right"}, {"left", "right"}}) {
    if (const size_t at = joint.find(left); at != joint.npos) return joint.replace(at, left.size(), right);
    if (const size_t at = joint.find(right); at != joint.npos) return joint.replace(at, right.size(), left);
  }
  if (joint.ends_with('L') || joint.ends_with('R')) joint.back() = joint.back() == 'L' ? 'R' : 'L';
  return joint;
}

class ModelReader {
 public:
  // Sorts out the words and mirrors of one part, then reads it once for each copy: two mirrors
  // together give four. The frame comes by value, so nothing leaks to the part's siblings.
  void ReadPart(const Json& part, Frame frame) {
    if (++frame.depth > kDeepestNesting) Fail("it includes itself");
    if (part.isArray() && part.size() != 7) Fail("a box is six numbers and its words, not {}", part.Dump());
    // Emptied before the words are read, so that afterwards a joint named by this part can be told
    // from one passed down.
    const std::string outerJoint = std::exchange(frame.words.joint, {});
    if (const Json& words = part.isArray() ? part[6] : part["with"]; !words.isNull()) {
      InContext([&] { return words.Dump(); }, [&] { frame.words.Read(words.AsString()); });
    }
    // A joint named further out has been swapped already, by any mirror that stands above this part.
    const bool inherited = frame.words.joint.empty();
    if (inherited) frame.words.joint = outerJoint;
    // Taken out of the words, or the parts inside would be mirrored over again.
    const bool mirrorX = std::exchange(frame.words.mirrorX, false), mirrorZ = std::exchange(frame.words.mirrorZ, false);
    for (int z = 0; z <= mirrorZ; ++z) {
      for (int x = 0; x <= mirrorX; ++x) {
        Frame copy = frame;
        // Before the part's own placement is applied, so it mirrors in the holder's frame: what
        // stands at x 2 gets its twin at x -2.
        copy.transform = glm::scale(frame.transform, Vec3(x ? -1 : 1, 1, z ? -1 : 1));
        copy.swapSides = frame.swapSides != (x == 1);
        // A box naming "armL" inside a mirrored group becomes "armR" in the mirrored copy. If the
        // group itself named "armL", the copy already passes down "armR", and swapping again would
        // undo it. Mirroring along z swaps no sides.
        if (inherited ? x == 1 : copy.swapSides) copy.words.joint = OtherSide(copy.words.joint);
        part.isArray() ? ReadBox(part, copy) : ReadPlaced(part, copy);
      }
    }
  }

  MeshBuilder builder;

 private:
  Surface SurfaceOf(const Frame& frame) const {
    Surface surface = frame.words.box.surface;
    if (!surface.texture.empty()) Patterns::Get(surface.texture);
    if (!frame.words.joint.empty()) surface.joint = builder.FindJoint(frame.words.joint);
    // Negative when the name is not among the joints read so far, even if it comes later in the
    // data.
    if (surface.joint < 0) Fail("unknown joint \"{}\"", frame.words.joint);
    return surface;
  }

  void ReadBox(const Json& part, const Frame& frame) {
    Box box = frame.words.box;
    box.surface = SurfaceOf(frame);
    for (int axis = 0; axis < 3; ++axis) {
      box.at[axis] = part[axis].AsFloat();
      // The sign is dropped: a size of -2 is one of 2.
      box.size[axis] = std::abs(part[axis + 3].AsFloat());
    }
    builder.Add(box, frame.transform);
  }

  void ReadPlaced(const Json& part, Frame& frame) {
    Pose pose;
    ReadMember(part, "at", pose.position);
    ReadMember(part, "rot", pose.rotation);
    ReadMember(part, "scale", pose.scale);
    // The frame is the copy ReadPart made for this pass, so it can be changed in place.
    frame.transform *= pose.Matrix();
    if (part.Has("lamp")) return ReadLamp(part, frame);
    if (part.Has("text")) {
      part.AllowOnly({"text", "height", "at", "rot", "scale", "with"});
      // A number can be given without quotes: 12 is lettered as "12".
      const std::string text = part["text"].isString() ? part["text"].AsString() : part["text"].Dump();
      return builder.AddText(text, part.Has("height") ? part["height"].AsFloat() : 1, SurfaceOf(frame),
                             frame.transform);
    }
    part.AllowOnly({"model", "args", "joints", "parts", "at", "rot", "scale", "with"});
    // Joints first, then the included model, then the parts, so that a part can hang on a joint
    // that the included model brings.
    ReadJoints(part["joints"], frame);
    if (const Json* name = part.Find("model")) {
      InContext([&] { return "model " + name->Dump(); },
                [&] { ReadPart(FindModel(name->AsString(), part["args"]), frame); });
    }
    for (const Json& inner : part["parts"].items()) ReadPart(inner, frame);
  }

  // The transform moves the lamp, but its radius stays as written, whatever the scale. It takes no
  // joint.
  void ReadLamp(const Json& part, const Frame& frame) {
    part.AllowOnly({"lamp", "color", "radius", "intensity", "halo", "always", "at", "rot", "scale", "with"});
    Lamp lamp;
    lamp.position = frame.transform * Vec4(FromJson<Vec3>(part["lamp"]), 1);
    ReadMember(part, "color", lamp.color);
    ReadMember(part, "radius", lamp.radius);
    ReadMember(part, "intensity", lamp.intensity);
    ReadMember(part, "halo", lamp.halo);
    ReadMember(part, "always", lamp.always);
    builder.AddLamp(lamp);
  }

  // A joint that is there already stays as it is, so that several pieces can include one skeleton.
  void ReadJoints(const Json& joints, const Frame& frame) {
    for (const Json& row : joints.items()) {
      if (row.size() != 5) Fail("a joint is its name, its parent and three numbers, not {}", row.Dump());
      const std::string &name = row[0].AsString(), &parentName = row[1].AsString();
      if (builder.FindJoint(name) >= 0) continue;
      // A parent always has a lower index than its children. ModelRenderer::Draw counts on that to
      // work out all joints in one pass.
      const int parent = builder.FindJoint(parentName);
      if (parent < 0 && !parentName.empty()) Fail("the joint \"{}\" comes before its parent \"{}\"", name, parentName);
      // The pivot is in the space of the whole model, not relative to the parent.
      builder.AddJoint({name, parent, frame.transform * Vec4(row[2].AsFloat(), row[3].AsFloat(), row[4].AsFloat(), 1)});
      if (builder.FindJoint(name) >= Mesh::kMaxJoints) Fail("more than {} joints", Mesh::kMaxJoints);
    }
  }
};

}  // namespace

Mesh BuildPart(const Json& part) {
  ModelReader reader;
  reader.ReadPart(part, {});
  return std::move(reader.builder).Build();
}

// Goes in as a part that includes the model, so errors carry its name.
Mesh BuildModel(std::string_view name, const Json& args) {
  return BuildPart(Json::MakeObject({{"model", name}, {"args", args}}));
}

std::vector<std::string> ListModels(std::string_view prefix) {
  std::vector<std::string> names;
  for (const std::string& file : Assets::List("models")) {
    const std::string name = file.substr(kFolder.size());
    // A file is also opened when the prefix goes on past its name: "cars/v" may match entries
    // inside "cars".
    if (!name.starts_with(prefix) && !prefix.starts_with(name)) continue;
    const Json document = Assets::ReadRaw(file);
    if (IsModel(document)) {
      names.push_back(name);
    } else if (document.isObject()) {
      for (const auto& [key, entry] : document.members()) {
        if (IsModel(entry)) names.push_back(name + "/" + key);
      }
    }
  }
  // Only a "_" beyond the prefix hides a name: "cars/_wheel" is left out for "cars/" but listed
  // for "cars/_". The slash put in front lets a leading "_" be found in the same way.
  std::erase_if(names, [&](const std::string& name) {
    return !name.starts_with(prefix) || ("/" + name).find("/_", prefix.size()) != name.npos;
  });
  std::ranges::sort(names);
  return names;
}

// `radius` reads the member, as `built` has been moved from by then, so `mesh` must stay declared
// before it. An extent of 2 by 4 by 4 gives 3.
Model::Model(Mesh built) : mesh(std::move(built)), radius(Length(mesh.extent.size()) / 2) {}

std::unique_ptr<Model> Model::Load(const std::string& name) {
  const auto build = [&] {
    if (name.starts_with('{')) return BuildPart(Json::Parse(name));
    if (name.starts_with('[')) return BuildPart(Json::MakeObject({{"parts", Json::Parse(name)}}));
    Json args;
    for (const Word& word : SplitWords(name)) {
      // Values are read as JSON where they can be: doors=4 is a number, paint=red a string. The
      // model's own name has no value and is passed over.
      if (!word.value.empty()) args.Set(word.name, Json::TryParse(word.value).value_or(Json(word.value)));
    }
    return BuildModel(name.substr(0, name.find(' ')), args);
  };
  auto model = std::make_unique<Model>(build());
  Renderer::CopySoon(*model);
  return model;
}

}  // namespace rb
