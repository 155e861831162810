/*
 * Turns the written form of a clip into tracks and a time-ordered list of events. `Flatten` first
 * resolves what the clip extends, so the constructor checks and reads one merged object. Length
 * and loop are read before the tracks, whose parsing needs them.
 */
#include "platform/animation/animation_clip.h"

#include "platform/animation/words.h"
#include "platform/scene/registry.h"
#include "platform/scene/runtime.h"

namespace rb {
namespace {

constexpr int kDeepestExtension = 8;

// Lays a clip over the one that it extends: tracks and events one by one, anything else whole.
Json Flatten(const Json& data, int depth = 0) {
  if (!data.Has("extends")) return data;
  // Eight extensions in a row are allowed; a ninth is taken for a circle.
  if (depth == kDeepestExtension) Fail("\"extends\" goes round in a circle");
  // The base is laid down first, so that this clip's own members replace it.
  Json merged = Flatten(animation::ReadEntry(data["extends"].AsString(), data["with"]), depth + 1);
  for (const auto& [key, value] : data.members()) {
    if (key == "extends" || key == "with") continue;
    if (!value.isObject()) {
      merged.Set(key, value);
      continue;
    }
    for (const auto& [name, keys] : value.members()) merged.Edit(key).Set(name, keys);
  }
  return merged;
}

// A clip is shared by actors with different components, so an event is not tied to one type.
void NoteBound(std::string_view operation) {
  for (const auto& [name, type] : Runtime::Get().registry().types()) {
    if (const OperationInfo* found = type->FindOperation(operation, 0)) found->bound = true;
  }
}

}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::Load(const std::string& name) {
  return InContext(fmt::format("clip \"{}\"", name),
                   [&] { return std::make_unique<AnimationClip>(animation::ReadEntry(name)); });
}

AnimationClip::AnimationClip(const Json& written) {
  const Json data = Flatten(written);
  data.AllowOnly({"length", "loop", "rig", "mirror", "joints", "objects", "events"});
  ReadMember(data, "length", length);
  ReadMember(data, "loop", loop);
  if (length <= 0) Fail("the length must be above 0");

  joints = JointMotion(data, length, loop);
  for (const Json::Member& track : data["objects"].members()) {
    InContext(track.first, [&] {
      objects.push_back({track.first, Curve::Parse(track.second.AsString(), loop, track.first.ends_with("scale"))});
    });
  }
  for (const auto& [times, operations] : data["events"].members()) {
    // A null lets an extending clip drop an event of its base, provided the key is written the
    // same way: "0.5" does not cancel "0.50".
    if (operations.isNull()) continue;
    // Each time is paired with each operation: "0.2 0.7" with "Step Dust" makes four cues.
    for (const std::string_view time : animation::Split(times, " ")) {
      for (const std::string_view operation : animation::Split(operations.AsString(), " ")) {
        events.push_back({animation::ParseNumber(time), std::string(operation)});
        if (events.back().time < 0 || events.back().time > 1)
          Fail("the time of \"{}\" is not within 0 to 1", operation);
        NoteBound(operation);
      }
    }
  }
  // Stable, so that cues of the same time keep the order in which they were read.
  std::ranges::stable_sort(events, {}, &Cue::time);
}

}  // namespace rb
