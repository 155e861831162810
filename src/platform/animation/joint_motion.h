#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/data/json.h"
#include "platform/math/math.h"

namespace rb {

// A small number that stands for a joint's name in every model and clip.
int JointId(std::string_view name);

// What a clip does to a model's joints. The curves are sampled, and the arms solved, once, when it is loaded.
class JointMotion {
 public:
  struct Sample {
    Quat rotation{1, 0, 0, 0};
    Vec3 offset{0};  // from the joint's place at rest
  };
  struct Track {
    bool aimed = false;  // its rotations are in the model's space, whatever the joints above it do
    std::vector<Sample> frames;

    Sample At(float time) const;
  };

  JointMotion() = default;
  // From the "joints", "mirror" and "rig" of a clip's data.
  JointMotion(const Json& clip, float length, bool loop);

  bool empty() const { return tracks_.empty(); }
  // Null when the clip leaves that joint alone.
  const Track* Find(int jointId) const {
    const auto id = static_cast<size_t>(jointId);
    return id < tracks_.size() && !tracks_[id].frames.empty() ? &tracks_[id] : nullptr;
  }

 private:
  std::vector<Track> tracks_;  // by joint id
};

// Cheaper than a spherical blend, and as good over the small angles between frames and poses.
inline Quat Blend(Quat from, Quat to, float t) {
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

}  // namespace rb
