#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/json.h"
#include "platform/math/math.h"
#include "platform/scene/layers.h"

namespace rb {

// An object as data describes it, with its prefabs, overrides and patches worked in. Making one is safe on any thread.
struct Blueprint {
  struct Part {
    std::string key;  // the type's name; "#anything" after it tells two of one type apart
    Json fields;
    bool enabled = true;
    std::string file;  // the last that touched it

    std::string_view type() const { return std::string_view(key).substr(0, key.find('#')); }
  };

  std::string name;
  std::string file;
  std::string_view tag = kUntagged;
  int layer = 0;
  bool active = true;
  Pose pose;
  std::string anchor;  // when given, the pose is relative to that object instead of the parent
  float order = 0;     // among siblings
  std::vector<Part> components;
  std::vector<Blueprint> children;
};

// From one object's data, already expanded. `file` is for messages.
Blueprint ReadBlueprint(const Json& data, std::string_view file);
// From prefabs/<name>.json.
Blueprint ReadPrefab(std::string_view name, const Json& with = {});

struct SceneBlueprint {
  std::string name;
  int index = -1;
  std::vector<std::string> createOrder, startOrder;  // component types that go before all others
  Blueprint top;                                     // its children are the roots
};

// From every file below scenes/<name>/. `progress` runs from 0 to 1 meanwhile.
SceneBlueprint ReadScene(std::string_view name, std::atomic<float>* progress = nullptr);
std::vector<std::string> ListScenes();

}  // namespace rb
